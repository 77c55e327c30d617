// The extra-budget movements: each value of the checks' rules on 2024's May
// of account 106 without classification, court code 1103 of two
// classifications of the city hall's accounts and 9001 of a chamber's
// account and a type no account uses, and the treasury debit of account
// 102 (code 2) without its payer. The empty-file record after the new
// codes (vazioAposCodigos) needs a month without balance rows, which a new
// code's own account always gives.
#include "generators/common/arquivos/AM/EXT/EscritorEXT.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include "core/TDM.h"

#include <gtest/gtest.h>

namespace RegrasEXTTest_ {

const TCasoMes kMaio{.pacote = "AM", .arquivo = "EXT", .caso = "maio", .mes = "05"};
const TCasoMes kSoCodigosNovos{.pacote = "AM", .arquivo = "EXT", .caso = "so_codigos_novos", .mes = "05"};

// 2024's rules but the payment and document hooks; `muda` changes them.
ExecucaoPeca::TEscreve Peca(const std::function<void(EscritorEXT::TRegras&)>& muda, bool semUnidade = false)
{
    return [=](TModuloGerador& dm) {
        // Account 102 without its unit: its payment's record 30 has none.
        if (semUnidade)
            DM->Conexao.ExecSQL(QStringLiteral("UPDATE EXTRA SET CODLO_EX = NULL, ORGAO_EX = NULL WHERE EXTRA = 102"));
        EscritorEXT::TRegras r;
        r.aposCredor = [](TClientDataSet&) { return QString(); };
        r.semTipoComFicha = false;
        r.duplicadosDaEntidade = false;
        r.vazioAposCodigos = true;
        r.legendaSemCodigo = QStringLiteral("TIPO DA EXTRA");
        r.semPagador = QStringLiteral("Não informado para o extra: ");
        r.unidadeComCodigo = false;
        muda(r);
        EscritorEXT::Gerar(dm, r);
    };
}

QByteArray Duplicado(const char* codigo, const char* tipo, const char* subtipo, const char* desdobro)
{
    return QByteArray("ERRO | EXT | 1 | EXTRA TCE \"DUPLICADO\" : ") + codigo
           + " | EXTRAS COM MESMO CÓDIGO TCE, MAS COM TIPO/SUBTIPO/DESDOBRO DISTINTOS CÓDIGO_TCE: " + codigo
           + " - TIPO: " + tipo + " - SUBTIPO: " + subtipo + " - DESDOBRO: " + desdobro
           + " | ACERTAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS \n";
}

QByteArray SemTipo(const QByteArray& ficha)
{
    return "ADVERTENCIA | EXT | 1 | TIPO DA EXTRA | EXISTEM EXTRAS NÃO VINCULADAS AO TIPO DA EXTRA" + ficha
           + " | INFORMAR EM: MÓDULO GERADOR > CONTAS > EXTRA-ORÇAMENTÁRIAS: \n";
}

const QByteArray kDuplicados1103 = Duplicado("1103", "1", "1", "1") + Duplicado("1103", "1", "3", "");
const QByteArray kDuplicado9001 = Duplicado("9001", "2", "2", "");
// The month's checks of its payments, as every value writes them.
const QByteArray kDocumento = "ERRO | EXT | 11 | (31) DESCRIÇÃO DO TIPO DE DOCUMENTO | NÃO INFORMADO. ORDEM DE "
                              "PAGAMENTO: 31 | OBRIGATÓRIO QUANDO TIPO DE DOCUMENTO FOR \"99 - OUTROS\". INFORMAR "
                              "EM: CONTAS > CONTA CORRENTE > ORDEM DE PAGAMENTO > MANUTENÇÃO\n";
const QByteArray kSemPagador = "ERRO | EXT | 12 | CPF do Pagador da Despesa | Não informado para o extra: 2 | "
                               "Informar em: Contas > Cadastros Auxiliares > Autorizador da Despesa > Por Período ( "
                               "Resp.Pagamento ) \n";
QByteArray SemUnidade(const QByteArray& codigo)
{
    return "ERRO | EXT | 12 | (30) CÓDIGO DA UNIDADE/SUBUNIDADE ORÇAMENTÁRIA | NÃO INFORMADO." + codigo
           + " | INFORMAR EM CONTAS >> DESPESA >> FICHAS DA DESPESA >> FICHA EXTRA - MANUTENÇÃO\n";
}
const QByteArray kDuodecimo = "ERRO | EXT | 12 | (30) Fornecedor da Ficha de Repasse/Devolução de Duodécimo não "
                              "Informado! | Verificar o fornecedor da ficha de Repasse/Devolução de Duodécimo | "
                              "INFORMAR EM CONTAS >> DESPESA >> FICHAS DA DESPESA >> FICHA EXTRA - MANUTENÇÃO\n";

struct Caso {
    const char* nome;
    std::function<void(EscritorEXT::TRegras&)> muda;
    bool semUnidade;
    QByteArray log;
};

// 2024's values, then each rule's other value.
const std::vector<Caso> kCasos = {
    {"2024", [](EscritorEXT::TRegras&) {}, false,
     SemTipo("") + kDuplicados1103 + kDuplicado9001 + kDocumento + kSemPagador + kDuodecimo},
    {"semTipoComFicha=true", [](EscritorEXT::TRegras& r) { r.semTipoComFicha = true; }, false,
     SemTipo(" - FICHA: 106") + kDuplicados1103 + kDuplicado9001 + kDocumento + kSemPagador + kDuodecimo},
    // 9001 is shared by a chamber's account only.
    {"duplicadosDaEntidade=true", [](EscritorEXT::TRegras& r) { r.duplicadosDaEntidade = true; }, false,
     SemTipo("") + kDuplicados1103 + kDocumento + kSemPagador + kDuodecimo},
    {"unidadeComCodigo=false", [](EscritorEXT::TRegras&) {}, true,
     SemTipo("") + kDuplicados1103 + kDuplicado9001 + kDocumento + kSemPagador + SemUnidade("") + kDuodecimo},
    {"unidadeComCodigo=true", [](EscritorEXT::TRegras& r) { r.unidadeComCodigo = true; }, true,
     SemTipo("") + kDuplicados1103 + kDuplicado9001 + kDocumento + kSemPagador + SemUnidade(" - Cod. Extra: 2")
         + kDuodecimo},
};

TEST(RegrasEXT, CadaValorDeCadaRegraDosAvisos)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2024"));
    const ExecucaoAno::TSaida padrao = ExecucaoPeca::Executa(ano, kMaio, Peca([](EscritorEXT::TRegras&) {}));
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, kMaio, Peca(c.muda, c.semUnidade));
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.log, c.log);
        if (!c.semUnidade) {
            EXPECT_EQ(s.arquivo, padrao.arquivo);
        }
    }
}

// 2025 writes the file on the default rules with nothing after the
// creditor (on 2025's May and its month of a classification on an account
// that has not moved yet); 2026 adds a field after it (a field of its own)
// and 2024 its own checks of the documents.
TEST(RegrasEXT, ValorDe2025)
{
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2025"));
    for (const TCasoMes& mes : {kMaio, kSoCodigosNovos}) {
        SCOPED_TRACE(mes.caso);
        ExecucaoPeca::Confere_Valor_Do_Ano(ano, ano, mes, [](TModuloGerador& dm) {
            EscritorEXT::Gerar(dm, EscritorEXT::TRegras{.aposCredor = [](TClientDataSet&) { return QString(); },
                                                        .credor = {},
                                                        .conferirDocumento = {}});
        });
    }
}

} // namespace RegrasEXTTest_
