#pragma once
// GUID texts used as origin keys of registrations in the document-flow service.
#include <QString>

class TGUIDUtils {
public:
    // A new GUID as 32 upper-case hexadecimal digits (no braces, no dashes).
    static QString GetNewGUID();
    // 16 hexadecimal digits: the characters at the even positions 2, 4 ... 32
    // (counting from 1) of a new GetNewGUID text.
    static QString GetAuthenticityCode();
};
