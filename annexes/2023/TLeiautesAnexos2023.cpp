/*
 * Changes only the entries of annex III in a copy of the 2024 list, whose order stays.
 */
#include "annexes/2023/TLeiautesAnexos2023.h"

#include "annexes/2024/TLeiautesAnexos2024.h"

std::vector<TLeiauteQuadro> leiautesAnexos2023()
{
    std::vector<TLeiauteQuadro> t = leiautesAnexos2024();
    for (TLeiauteQuadro& l : t)
        if (l.anexo == QLatin1String("III"))
            l.desdeAno = 2022;
    return t;
}
