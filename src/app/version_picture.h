// The version box's picture, drawn in code for the desktop's box and, at build time, for the page's.
#pragma once

#include <QImage>

namespace numbario {

// The 370 x 200 picture of the version box, with the version of project().
QImage VersionPicture();

}  // namespace numbario
