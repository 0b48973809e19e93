#pragma once
// Rows cloned from a list's template are laid out one under the other,
// starting where the template stands, so each can be seen and pressed.
namespace plat {
class GameObject;
}

// Places the index-th row (from 0) that many row heights, plus a small gap,
// below its template.
void stackRow(plat::GameObject* row, const plat::GameObject* templ, int index);
