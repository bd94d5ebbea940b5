// The content pack built into the executable.
#pragma once
#include "engine/content/ResourceIndex.h"

engine::ResourceIndex embeddedContent();
