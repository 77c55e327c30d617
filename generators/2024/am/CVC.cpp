// 5.39 CVC: the entity's fleet, its consumption, school routes, plate changes
// and write-offs.
// Unlike 2025: this year's title and advice for a write-off; January sends
// every active vehicle, and each vehicle's owner goes to the persons file.
#include "generators/2024/Registros2024.h"
#include "generators/2024/TdmGERA2024.h"
#include "generators/common/arquivos/AM/CVC/EscritorCVC.h"

namespace CVC_2024_ {

namespace Campos10 = EscritorCVC::Campos10;
namespace Campos50 = EscritorCVC::Campos50;

// A function's own static: the profile reads the tables while the
// program starts, in whatever order the files are initialised.
const EscritorCVC::TTabelas& tabelas()
{
    static const EscritorCVC::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Campos10::orgao},
                {.nome = "CODVEICULO", .tipo = u"ST", .tamanho = 10, .valor = Campos10::veiculo},
                {.nome = "TPVEICULO", .tipo = u"ST", .tamanho = 2, .valor = Campos10::tipoVeiculo},
                {.nome = "SUBTIPOVEICULO", .tipo = u"ST", .tamanho = 2, .valor = Campos10::subtipo},
                {.nome = "DESCVEICULO", .tipo = u"ST", .tamanho = 100, .valor = Campos10::descricao},
                {.nome = "MARCA", .tipo = u"ST", .tamanho = 50, .valor = Campos10::marca},
                {.nome = "MODELO", .tipo = u"ST", .tamanho = 50, .valor = Campos10::modelo},
                {.nome = "ANO", .tipo = u"ST", .tamanho = 4, .valor = Campos10::ano},
                {.nome = "PLACA", .tipo = u"ST", .tamanho = 8, .valor = Campos10::placa},
                {.nome = "CHASSI", .tipo = u"ST", .tamanho = 30, .valor = Campos10::chassi},
                {.nome = "NRORENAVAM", .tipo = u"ST", .tamanho = 14, .valor = Campos10::renavam},
                {.nome = "NROSERIE", .tipo = u"ST", .tamanho = 20, .valor = Campos10::serie},
                {.nome = "SITUACAO", .tipo = u"ST", .tamanho = 2, .valor = Campos10::situacao},
                {.nome = "TIPODOCUMENTO", .tipo = u"ST", .tamanho = 1, .valor = Campos10::tipoDocumento},
                {.nome = "NRODOCUMENTO", .tipo = u"ST", .tamanho = 14, .valor = Campos10::nroDocumento},
                {.nome = "TPDESLOCAMENTO", .tipo = u"ST", .tamanho = 2, .valor = Campos10::deslocamento},
            },
        .registro50 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos50::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = Campos50::orgao},
                {.nome = "CODVEICULO", .tipo = u"ST", .tamanho = 10, .valor = Campos50::veiculo},
                {.nome = "constante", .tipo = u"ST", .tamanho = 1, .valor = Campos50::constante},
                {.nome = "TIPOBAIXA", .tipo = u"ST", .tamanho = 2, .valor = Campos50::tipoBaixa},
                {.nome = "DESCBAIXA", .tipo = u"ST", .tamanho = 50, .valor = Campos50::descricao},
                {.nome = "dtBaixa", .tipo = u"DS", .tamanho = 8, .valor = Campos50::data},
            },
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return EscritorCVC::Descrever(tabelas());
}

// January's record 10 sends every active vehicle; the other months those
// registered or sent in the month.
QString veiculos10(const TModuloGerador& dm, TMotorGerador::TValores& valores)
{
    if (dm.mesAtu == QLatin1String("01"))
        return QString();
    return EscritorCVC::Registrados_Ou_Enviados(dm, valores);
}

} // namespace CVC_2024_

void TdmGERA2024::GeraAM_CVC()
{
    const QString onde = QStringLiteral("INFORMAR EM: VORTA > FROTA > VEÍCULOS");
    EscritorCVC::Gerar(*this,
                       {.tabelas = CVC_2024_::tabelas(),
                        .ondeBaixa = onde,
                        .baixa = EscritorCVC::VerificarDataBaixa(*this, onde)},
                       {.veiculos10 = &CVC_2024_::veiculos10,
                        .proprietario = [this](const QString& codif) { Adicionar_Fornecedor_Remessa(codif); }});
}
