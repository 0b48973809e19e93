/*
 * Replaces the reminder's default texts with what locText returns for them.
 */
#include "player/NotificationManager.h"

#include "content/GlobalFunctions.h"

void NotificationManager::awake() {
    title = GlobalFunctions::locText(title);
    content = GlobalFunctions::locText(content);
}
