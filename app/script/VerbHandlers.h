#pragma once
// The code of each script verb, named in the verb table (ScriptVerbs.cpp).
#include "app/script/ScriptContext.h"
#include "app/script/ScriptParser.h"
#include "app/script/ScriptVerbs.h"

namespace vantorel::verbs {

// The screen as a finger and an eye meet it (ScreenVerbs.cpp).
Step click(ScriptContext& x, const ScriptCommand& c);  // also click-if-shown and type
Step dismiss(ScriptContext& x, const ScriptCommand& c);
Step tapObject(ScriptContext& x, const ScriptCommand& c);
Step tapOrDrag(ScriptContext& x, const ScriptCommand& c);
Step dragToSee(ScriptContext& x, const ScriptCommand& c);
Step key(ScriptContext& x, const ScriptCommand& c);
Step wait(ScriptContext& x, const ScriptCommand& c);
Step waitFor(ScriptContext& x, const ScriptCommand& c);
Step screenshot(ScriptContext& x, const ScriptCommand& c);
Step checkLayout(ScriptContext& x, const ScriptCommand& c);
Step expectText(ScriptContext& x, const ScriptCommand& c);  // also expect-text-has
Step expectShown(ScriptContext& x, const ScriptCommand& c);  // also expect-hidden
Step expectLog(ScriptContext& x, const ScriptCommand& c);
Step dump(ScriptContext& x, const ScriptCommand& c);
Step quit(ScriptContext& x, const ScriptCommand& c);

// The work level, played through the auto-player's drivers (WorkVerbs.cpp).
Step workLevel(ScriptContext& x, const ScriptCommand& c);
Step workPlay(ScriptContext& x, const ScriptCommand& c);  // work-day, work-moves, work-to-end
Step expectTargets(ScriptContext& x, const ScriptCommand& c);

}  // namespace vantorel::verbs
