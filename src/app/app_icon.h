// The program's icon, drawn in code: a flash card with dots, a plus and an equals sign.
#pragma once

#include <QIcon>

namespace numbario {

QIcon AppIcon();

}  // namespace numbario
