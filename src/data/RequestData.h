// The base of the records that a service client keeps, through an engine::Ref, until its reply arrives. Such a record
// is made with engine::makeRef(); otherwise they are plain values, and a copy starts with no references.
#pragma once

#include "engine/core/Object.h"

namespace Data {

class RequestData : public engine::Object {};

} // namespace Data
