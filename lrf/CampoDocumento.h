#pragma once
// One field of a stored LRF document as the document declares it: its name,
// type and size, in the order of the document's field list.
#include "platform/dataset/FieldTypes.h"

#include <vector>

struct CampoDocumento {
    const char* nome;
    TFieldType tipo;
    int tamanho = 0; // characters of texts; 0 for the other types
};

using CamposDocumento = std::vector<CampoDocumento>;
