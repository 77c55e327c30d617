// 5.22 CONV: the agreements the entity received (10) with their grantors
// (11), their amendments (20, 21) and, in December, the revenue forecasts of
// the agreements' funding sources (30, 31); the grantors written go into the
// run's persons list.
// Unlike 2024: an amendment's updated value is its own value where it has
// one, else the agreement's, rather than the two added.
// Records: the shared walk writes them, record 20 from the table below.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/AM/CONV/CONV.h"

namespace CONV_2023_ {

using Escritores::TAditivoCONV;

const TTabelaCampos<TAditivoCONV>& Registro20()
{
    using V = TAditivoCONV;
    static const TTabelaCampos<V> campos = [] {
        TTabelaCampos<V> c = Escritores::Campos_Aditivo_CONV();
        for (TCampo<V>& campo : c)
            if (QLatin1String(campo.nome) == QLatin1String("valorAtualizado"))
                campo.valor = Membro<&V::valorAditivoOuConvenio>;
        return c;
    }();
    return campos;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("CONV"), QStringLiteral("20"), Registro20())};
}

const Escritores::TRegrasCONV kRegras{.contrapartidaDoPeriodo = true};

std::vector<TRegraLida> Regras() { return Escritores::Regras_CONV(kRegras); }

} // namespace CONV_2023_

void TdmGera2023::GeraAM_CONV()
{
    if (!Escritores::GeraAM_CONV(*this, CONV_2023_::kRegras, CONV_2023_::Registro20()))
        return;
    Escritores::Concedentes_CONV(*this, [&](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); });
}
