#pragma once

/// The JNI paths of the Java classes that a host offers.
namespace HostClass {

inline constexpr const char* kDeviceServices = "org/kestrix/engine/ZanvoSdk";
inline constexpr const char* kActivity = "org/kestrix/game/KestrixActivity";
inline constexpr const char* kAnalytics = "org/kestrix/game/DataEyeJniWrap";

} // namespace HostClass
