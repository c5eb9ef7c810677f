#pragma once

// The rename prompt.

#include "toolkit/form.h"

#include <cstdint>

namespace renam {

// 1 when the prompt was last closed with "OK".
inline std::uint8_t renomok = 0;

class Trenampol : public tk::Form {
    Q_OBJECT

public:
    Trenampol();
};

inline Trenampol *renampol = nullptr;

} // namespace renam
