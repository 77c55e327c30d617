// 5.41 DCLRF: the complementary LRF data of the month (10) with their
// corrective measures (11), the credit operations in December (20), the
// month's publications of the budget execution (30) and fiscal management
// (40) reports and the personnel expenses not executed in the budget (50),
// all from the documents the LRF windows keep.
// Unlike 2023: record 10 opens with the liabilities recognised
// (passReconhecidos) after the body's code; the advice names the module
// VORNAL.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"

#include "generators/common/arquivos/AM/DCLRF/DadosLRF.h"

namespace DCLRF_2022_ {

const QString kModulo = QStringLiteral("VORNAL");

QString passReconhecidos(const DadosLRF::TValoresDados& v)
{
    return DadosLRF::Valor(v.dados, "passReconhecidos");
}

// A function's own static: the profile reads the tables while the program
// starts, in whatever order the files are initialised.
const DadosLRF::TTabelas& tabelas()
{
    using namespace DadosLRF::Campos10;
    static const DadosLRF::TTabelas t = {
        .registro10 =
            {
                {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = DadosLRF::Campos10::tipo},
                {.nome = "codOrgao", .tipo = u"ST", .tamanho = 2, .valor = orgao},
                {.nome = "passReconhecidos", .tipo = u"VL", .tamanho = 14, .valor = passReconhecidos},
                {.nome = "concInterna", .tipo = u"VL", .tamanho = 14, .valor = concInterna},
                {.nome = "concExterna", .tipo = u"VL", .tamanho = 14, .valor = concExterna},
                {.nome = "contrInterna", .tipo = u"VL", .tamanho = 14, .valor = contrInterna},
                {.nome = "contrExterna", .tipo = u"VL", .tamanho = 14, .valor = contrExterna},
                {.nome = "medidasCorretivas", .tipo = u"ST", .tamanho = 4000, .valor = medidasCorretivas},
                {.nome = "recAlienInv", .tipo = u"VL", .tamanho = 14, .valor = recAlienInv},
                {.nome = "dotIniContr", .tipo = u"VL", .tamanho = 14, .valor = dotIniContr},
                {.nome = "dotAtuContr", .tipo = u"VL", .tamanho = 14, .valor = dotAtuContr},
                {.nome = "empContr", .tipo = u"VL", .tamanho = 14, .valor = empContr},
                {.nome = "dotIniInst", .tipo = u"VL", .tamanho = 14, .valor = dotIniInst},
                {.nome = "dotAtuInst", .tipo = u"VL", .tamanho = 14, .valor = dotAtuInst},
                {.nome = "empInst", .tipo = u"VL", .tamanho = 14, .valor = empInst},
                {.nome = "liqContr", .tipo = u"VL", .tamanho = 14, .valor = liqContr},
                {.nome = "liqInst", .tipo = u"VL", .tamanho = 14, .valor = liqInst},
                {.nome = "RPNPContr", .tipo = u"VL", .tamanho = 14, .valor = RPNPContr},
                {.nome = "RPNPInst", .tipo = u"VL", .tamanho = 14, .valor = RPNPInst},
                {.nome = "aproprDeposJudic", .tipo = u"VL", .tamanho = 14, .valor = aproprDeposJudic},
                {.nome = "ajustesRPPS", .tipo = u"VL", .tamanho = 14, .valor = ajustesRPPS},
                {.nome = "outrosAjustes", .tipo = u"VL", .tamanho = 14, .valor = outrosAjustes},
                {.nome = "metaCumprida", .tipo = u"ST", .tamanho = 1, .valor = metaCumprida},
            },
        .publicacao = DadosLRF::Tabelas_Com_Alienacao().publicacao,
    };
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return DadosLRF::Descrever(tabelas());
}

} // namespace DCLRF_2022_

void TdmGera2022::GeraAM_DCLRF()
{
    if (!Abrir_Arquivo())
        return;
    DadosLRF::Gravar_Registros(*this,
                               {.modulo = DCLRF_2022_::kModulo, .tabelas = DCLRF_2022_::tabelas(), .avisaSemPublicacoes = false});
    DadosLRF::Gravar_Despesas_Nao_Executadas(*this, DCLRF_2022_::kModulo);
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    Limpar_Filtros();
    Fechar_Arquivo();
}
