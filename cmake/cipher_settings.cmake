# The driver enciphers the stored passwords, so both settings must equal the driver's.
# The defaults are for development only; the stand-in driver is built with the same values.
set(SECPKG_CIPHER_KEY "DevelopOnlyKy0" CACHE STRING "The driver's cipher key: 14 ASCII letters and digits")
set(SECPKG_CIPHER_MASK "444556454c4f504d454e54204d41534b2c204e4f5420464f5220534849505321"
    CACHE STRING "The driver's cipher mask: 32 bytes as 64 hexadecimal digits")

string(LENGTH "${SECPKG_CIPHER_KEY}" key_length)
if(NOT key_length EQUAL 14 OR NOT SECPKG_CIPHER_KEY MATCHES "^[A-Za-z0-9]+$")
    message(FATAL_ERROR "SECPKG_CIPHER_KEY must be 14 ASCII letters and digits")
endif()
string(LENGTH "${SECPKG_CIPHER_MASK}" mask_length)
if(NOT mask_length EQUAL 64 OR NOT SECPKG_CIPHER_MASK MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR "SECPKG_CIPHER_MASK must be 64 hexadecimal digits")
endif()

string(REGEX REPLACE "(..)" "0x\\1," mask_bytes "${SECPKG_CIPHER_MASK}")
file(CONFIGURE OUTPUT "${GENERATED_DIR}/cipher_settings.h" CONTENT [[
#pragma once
inline constexpr char kCipherKey[] = "@SECPKG_CIPHER_KEY@";
inline constexpr unsigned char kCipherMask[] = {@mask_bytes@};
]])
