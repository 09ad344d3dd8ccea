#pragma once

#include "vehicle/core/Zelk_Singleton.h"

/// A traffic component of which a scene has one: the live one, else the scene's first, else a new one on an object
/// named after the class. T is the derived class.
template <class T>
using Mirn_Singleton = Zelk_Singleton<T, engine::Component>;
