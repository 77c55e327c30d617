#include "checks/IntervaloCoordenada.h"

#include "checks/TVerificacoesCadastro.h"
#include "core/TDM.h"

std::optional<QString> IntervaloCoordenada::Fora(const QString& ibge, const QString& valor, bool latitude,
                                                 std::shared_ptr<void>& mantidas)
{
    if (!DM)
        return std::nullopt;
    TVerificacoesCadastro& regras = *DM->GetclVerificacoesCadastro();
    if (!mantidas)
        mantidas = std::make_shared<TVerificacoesCadastro::TConexoesMantidas>(regras);
    if (latitude ? regras.LatitudePermitida(ibge, valor) : regras.LongitudePermitida(ibge, valor))
        return std::nullopt;
    return latitude ? regras.GetIntervaloLatitude(ibge) : regras.GetIntervaloLongitude(ibge);
}
