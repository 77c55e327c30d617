// 5.04 CADOBRAS: the inspectors who began on a works in the month (record
// 10), the works' situations (20, with 21 for a stoppage) and measurements
// (30), each measurement's photo saved beside the package from its own blob.
// Against 2026: no foreign contractor's name in record 10 and no bulletin
// model mark in record 30; a measurement counts only with a contract; the
// works code always takes the contract's prefix; the photo comes from
// CADOBRAMEDICAO.ARQDIGITAL (no bulletin, no attachment store).
// Records: registro30 (measurements); the inspectors, situations and
// stoppages as both years write them.
#include "generators/2025/TdmGERA2025.h"

#include "core/Funcoes.h"
#include "generators/common/arquivos/OBRA/CADOBRAS/CadastroObras.h"

namespace CADOBRAS_ {
namespace {

const CadastroObras::TAno kAno{.nomeEstrangeiro = false,
                               .semPrefixoDobrado = false,
                               .conselhoAntesDoTipo = true,
                               .verificaJustificativa = true};

// Every contract of the works gives its measurements once more, and a works
// without contract none.
QString Sql_Medicoes()
{
    return CadastroObras::Sql_Medicoes(QStringLiteral(", B.TPARQDIGITAL, B.ARQDIGITAL"), false);
}

void registro30(TdmGERA2025& dm, const QString& codObra)
{
    CadastroObras::Gravar_Medicao_Com_Foto(
        dm, codObra, kAno, [&](const QString& tipo, const QString& seq, const QString& extensao, const TField& foto) {
            dm.GeraOBRA_CADOBRAS_FotoMedicao(dm.CodigoSicom, codObra, tipo, seq, extensao, foto);
        });
}

} // namespace
} // namespace CADOBRAS_

void TdmGERA2025::GeraOBRA_CADOBRAS()
{
    using namespace CADOBRAS_;
    if (!CadastroObras::Gravar_Fiscais_E_Situacoes(*this, kAno))
        return;
    CadastroObras::Gravar_Medicoes(*this, Sql_Medicoes(), kAno,
                                   [this](const QString& codObra) { registro30(*this, codObra); });
    Fechar_Arquivo();
}

void TdmGERA2025::GeraOBRA_CADOBRAS_FotoMedicao(const QString& codigoSicom, const QString& codObra,
                                                const QString& tipoMedicao, const QString& seqMedicao,
                                                const QString& extensao, const TField& foto)
{
    CadastroObras::Salvar_Foto_Medicao(*this, codigoSicom, codObra, tipoMedicao, seqMedicao, extensao, foto);
}
