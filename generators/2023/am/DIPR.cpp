// DIPR: the pension fund's statement of social-security information and
// transfers, as the DIPR window keeps it.
// Unlike 2024: record 40 carries the statement's code after the entity's
// court code, its month as text and the description of the other
// contributions as typed, whatever their kind; a detail row saved without
// its statement's code is logged for it.
// Records: the shared walk writes them, record 40 from the table below.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/arquivos/AM/DIPR/DIPR.h"

namespace DIPR_2023_ {

using Escritores::TAporteDIPR;

const TTabelaCampos<TAporteDIPR>& Registro40()
{
    using V = TAporteDIPR;
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'4', u'0'>},
        {"codOrgao", u"ST", 2, Membro<&V::orgao>},
        {"codDIPR", u"ST", 20, Membro<&V::codigo>},
        {"mesCompetencia", u"ST", 2, Membro<&V::mes>},
        {"exercicioCompetencia", u"ST", 4, Membro<&V::exercicio>},
        {"tipoFundo", u"ST", 1, Membro<&V::fundo>},
        {"tipoAporteTransf", u"ST", 1, Membro<&V::tipo>},
        {"dataRepasse", u"DS", 8, Membro<&V::data>},
        {"dscOutrosAportesTransf", u"ST", 500, Membro<&V::descricao>},
        {"valorAporteTransf", u"VL", 14, Membro<&V::valor>},
    };
    return campos;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("DIPR"), QStringLiteral("40"), Registro40())};
}

const Escritores::TRegrasDIPR kRegras{};

std::vector<TRegraLida> Regras() { return Escritores::Regras_DIPR(kRegras); }

} // namespace DIPR_2023_

void TdmGera2023::GeraAM_DIPR() { Escritores::GeraAM_DIPR(*this, DIPR_2023_::kRegras, DIPR_2023_::Registro40()); }
