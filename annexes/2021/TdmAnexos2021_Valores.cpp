#include "annexes/2021/TdmAnexos2021.h"

Decimal TdmAnexos2021::rpPagoSemDisponibilidade(const QString&, const QString&)
{
    return {};
}

Decimal TdmAnexos2021::rpCancelado(const QString&)
{
    return {};
}

Decimal TdmAnexos2021::receitaFundebAnoAnterior()
{
    return {};
}

Decimal TdmAnexos2021::aplicacaoFundebAnoAnterior(const QString&)
{
    return {};
}
