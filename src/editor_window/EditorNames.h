// The editor's names: its settings' place, and "Редактор карт" on its windows and boxes.
#pragma once

namespace bf::editor_window {

// Call once the application object exists.
void nameTheEditor();

} // namespace bf::editor_window
