// 5.04 CADOBRAS: the inspectors who began on a works in the month (record
// 10), the works' situations (20, with 21 for a stoppage) and measurements
// (30), each measurement's photo saved beside the package from its own blob.
// Unlike 2026: no foreign contractor's name in record 10 and no bulletin
// model mark in record 30; a measurement counts only with a contract; the
// works code always takes the contract's prefix; the photo comes from
// CADOBRAMEDICAO.ARQDIGITAL (no bulletin, no attachment store).
// Records: registro30 (measurements); the inspectors, situations and
// stoppages as both years write them.
#include "generators/2025/Registros2025.h"
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObras.h"

namespace CADOBRAS_2025_ {

namespace Campos10 = CadastroObras::Campos10;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const CadastroObras::TAno& ano()
{
    static const CadastroObras::TAno a{
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 3, .valor = Campos10::orgao},
                {.nome = "codObra", .tipo = u"ST", .tamanho = 20, .valor = Campos10::obra},
                {.nome = "tipoResponsavel", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoResponsavel},
                {.nome = "tipoPessoa", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoPessoa},
                {.nome = "nroDocumento", .tipo = u"ST", .tamanho = 14, .valor = Campos10::cpf},
                {.nome = "tipoRegistroConselho", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoRegistro},
                {.nome = "dscTipoRegistro", .tipo = u"ST", .tamanho = 40, .valor = Campos10::conselho},
                {.nome = "nroRegistroConseProf", .tipo = u"ST", .tamanho = 10, .valor = Campos10::registro},
                {.nome = "nroRegistroART", .tipo = u"ST", .tamanho = 13, .valor = Campos10::art},
                {.nome = "dtInicioAtividadeEng", .tipo = u"ST", .tamanho = 8, .valor = Campos10::inicio},
                {.nome = "tipoVinculo", .tipo = u"ST", .tamanho = 1, .valor = Campos10::vinculo},
            },
        .conselhoAntesDoTipo = true,
        .verificaJustificativa = true,
    };
    return a;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return CadastroObras::Descrever(ano());
}

// A works without contract gives its measurements: none.
constexpr bool kSemContrato = false;

std::vector<TRegraLida> Regras()
{
    std::vector<TRegraLida> r = CadastroObras::Regras(ano());
    r.push_back(CadastroObras::Regra_Medicoes(kSemContrato));
    return r;
}

// Every contract of the works gives its measurements once more, and a works
// without contract none.
QString Sql_Medicoes()
{
    return CadastroObras::Sql_Medicoes(QStringLiteral(", B.TPARQDIGITAL, B.ARQDIGITAL"), kSemContrato);
}

void registro30(TdmGERA2025& dm, const QString& codObra)
{
    CadastroObras::Gravar_Medicao_Com_Foto(
        dm, codObra, ano(), [&](const QString& tipo, const QString& seq, const QString& extensao, const TField& foto) {
            dm.GeraOBRA_CADOBRAS_FotoMedicao(dm.CodigoSicom, codObra, tipo, seq, extensao, foto);
        });
}

} // namespace CADOBRAS_2025_

void TdmGERA2025::GeraOBRA_CADOBRAS()
{
    using namespace CADOBRAS_2025_;
    if (!CadastroObras::Gravar_Fiscais_E_Situacoes(*this, ano()))
        return;
    CadastroObras::Gravar_Medicoes(*this, Sql_Medicoes(), ano(),
                                   [this](const QString& codObra) { registro30(*this, codObra); });
    Fechar_Arquivo();
}

void TdmGERA2025::GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra,
                                                const QString& tipoMedicao, const QString& seqMedicao,
                                                const QString& extensao, const TField& foto)
{
    CadastroObras::Salvar_Foto_Medicao(*this, codigoSicom, codObra, tipoMedicao, seqMedicao, extensao, foto);
}
