// The budget alterations: record 10 with and without the decree's
// publication, each value of the reopened credit's origin, and the kinds of
// law and a year's own record 12, on 2024's May of a special credit of the
// year before reopened (type 06) by decree 0030 published on 21/05/2024 in
// the "MURAL", on an annulment's movement type; whether the decree's law must
// have a number on 2024's May of a decree of law number 0 (lei_sem_numero);
// and each value of the incorporated entities' check on 2026's May of
// an incorporated chamber whose only revenue is the city hall's transfer.
#include "generators/common/arquivos/AM/AOC/AlteracoesOrcamentarias.h"

#include "generators/anos/tests/Anos.h"
#include "generators/common/testkit/ExecucaoPeca.h"

#include <gtest/gtest.h>

namespace RegrasAOCTest_ {

using AlteracoesOrcamentarias::TRegras;
using AlteracoesOrcamentarias::TValoresDecreto;
namespace Campos10 = AlteracoesOrcamentarias::Campos10;

// Record 10 of the number and date alone.
const TTabelaCampos<TValoresDecreto> kSemPublicacao = {
    {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Campos10::tipo},
    {.nome = "codOrgao", .tipo = u"TF", .tamanho = 2, .valor = Campos10::orgao},
    {.nome = "nroDecreto", .tipo = u"ST", .tamanho = 8, .valor = Campos10::numero},
    {.nome = "dataDecreto", .tipo = u"DS", .tamanho = 8, .valor = Campos10::data},
};
// The publication written and checked.
void ComPublicacao(TRegras& r)
{
    r.registro10 = AlteracoesOrcamentarias::Registro10_Com_Publicacao();
    r.verificacao10 = AlteracoesOrcamentarias::Verificar_Publicacao;
}

const TCasoMes kReaberto{.pacote = "AM", .arquivo = "AOC", .caso = "credito_reaberto", .mes = "05"};
const TCasoMes kIncorporada{.pacote = "AM", .arquivo = "AOC", .caso = "incorporada_so_duodecimo", .mes = "05"};

// 2024's decrees, laws, contracts and kinds of alteration with the rules
// the case changes.
ExecucaoPeca::TEscreve Peca(const QString& titulo, const std::function<void(TRegras&)>& muda)
{
    return [=](TModuloGerador& dm) {
        if (!dm.Abrir_Arquivo(titulo))
            return;
        TRegras r{.comTipo = AlteracoesOrcamentarias::Tipo_Para_LAO_Ou_Sem_Lei,
                  .registro10 = kSemPublicacao,
                  .incorporadas = false};
        muda(r);
        dm.Contador = 0;
        if (dm.FazPrefeitura)
            AlteracoesOrcamentarias::Gravar_Decretos(dm, r);
        if (dm.Contador <= 0)
            dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
    };
}

const QString kTitulo2024 = QStringLiteral("5.09 AOC - Alterações Orçamentárias");
const QString kTitulo2026 = QStringLiteral("5.08 AOC - Alterações Orçamentárias");

QByteArray Aviso(const char* decreto, const char* ano)
{
    return QByteArray("ADVERTENCIA | AOC | 1 | AVISO - MÓDULO LEGISLAÇÃO DE CARÁTER FINANCEIRO | DECRETO ") + decreto
           + " | ATENÇÃO - DEVE SER ENCAMINHADO UM PDF IDENTIFICANDO O DECRETO ATRAVÉS DO MÓDULO \"LEGISLAÇÃO DE "
             "CARÁTER FINANCEIRO\" COM O PADRÃO DE NOME SOLICITADO PELO SICOM-MG: DEC_"
           + decreto + "_" + ano + ".pdf\n";
}

const QByteArray kJustificativaCurta =
    "ERRO | AOC | 2 | (11) JUSTIFICATIVA DO DECRETO E ATO ADMINISTRATIVO | Deve conter  no mínimo 100 caracteres. "
    "DECRETO NRO. 0030 | INFORMAR EM CONTAS > DESPESA > MANUTENÇÃO DE DOTAÇÃO > CRÉDITOS ADICIONAIS "
    "(SUPLEMENTAR/ESPECIAL/EXTRAORDINÁRIO COM ORIGEM DE RECURSO) > ABA \"OBSERVAÇÃO\"\n";

const QString k11 = QStringLiteral("11;0030;0030;06;REABERTURA DE CREDITO ESPECIAL DO EXERCICIO ANTERIOR;1200,00;");
const QString k12 = QStringLiteral("12;0030;0015;02052024;LAO;2;1200,00;");
// Record 12 of a decree whose law is not found: the decree's date of the
// law, the kind of alteration of its type.
const QString kSemLei = QStringLiteral("12;0030; ;02052024; ;2;1200,00;");
const QString kSuperavit = QStringLiteral("13;0030;01;1200,00;");
const QString kCredito = QStringLiteral("14;0030;01;2;02;02001;10;301;0001;2001; ;339030;1500000;1200,00;");

const TCasoMes kLeiSemNumero{.pacote = "AM", .arquivo = "AOC", .caso = "lei_sem_numero", .mes = "05"};
const QString k11SemNumero = QStringLiteral("11;0026;0026;01;ABERTURA DE CREDITO SUPLEMENTAR PARA REFORCO DE DOTACOES "
                                            "DA SAUDE CONFORME A LEI MUNICIPAL SEM NUMERO;2500,00;");
const QString k14SemNumero =
    QStringLiteral("14;0026;02; ;02;02001;10;301;0001;2001; ;339030;1500000;2500,00;");

struct Caso {
    const char* nome;
    TCasoMes mes;
    QString titulo;
    std::function<void(TRegras&)> muda;
    // None: the lines are not the case's.
    QStringList linhas;
    QByteArray log;
};

const std::vector<Caso> kCasos = {
    {"2024", kReaberto, kTitulo2024, [](TRegras&) {},
     {QStringLiteral("10;02;0030;20052024;"), k11, k12, kSuperavit, kCredito}, Aviso("0030", "2024") + kJustificativaCurta},
    // The decree's publication date and medium, both there.
    {"com publicacao", kReaberto, kTitulo2024, ComPublicacao,
     {QStringLiteral("10;02;0030;20052024;21052024;MURAL;"), k11, k12, kSuperavit, kCredito},
     Aviso("0030", "2024") + kJustificativaCurta},
    // The law found among the LOA laws only: law 0015, a LAO, is not, and
    // its missing kind names the decree.
    {"tiposLei='LOA'", kReaberto, kTitulo2024, [](TRegras& r) { r.tiposLei = QStringLiteral("'LOA'"); },
     {QStringLiteral("10;02;0030;20052024;"), k11, kSemLei, kSuperavit, kCredito},
     Aviso("0030", "2024") + kJustificativaCurta
         + "ERRO | AOC | 3 | (12) TIPO DE LEI QUE ORIGINOU O DECRETO 0030 | NÃO INFORMADO. LEI Nº: 15  | INFORMAR EM "
           "CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE LEIS >> ORÇAMENTO\n"},
    // The year's own record 12 takes the place of the layouts' one: here
    // the line without its check.
    {"registro12 do ano", kReaberto, kTitulo2024,
     [](TRegras& r) {
         r.tiposLei = QStringLiteral("'LOA'");
         r.registro12 = [](TModuloGerador& dm, const QString& decreto, const QString&) {
             AlteracoesOrcamentarias::Linha_Registro12(dm, decreto, AlteracoesOrcamentarias::Tipo_Para_LAO_Ou_Sem_Lei);
         };
     },
     {QStringLiteral("10;02;0030;20052024;"), k11, kSemLei, kSuperavit, kCredito},
     Aviso("0030", "2024") + kJustificativaCurta},
    // A decree of law number 0 whose laws of its date are one without a
    // number (LOA), stored first, and the LAO "S/N", law 0 by its digits:
    // the law with a number, or the first.
    {"leiComNumero=true", kLeiSemNumero, kTitulo2024, [](TRegras& r) { r.leiComNumero = true; },
     {QStringLiteral("10;02;0026;12052024;"), k11SemNumero, QStringLiteral("12;0026;S/N;10052024;LAO;1;2500,00;"),
      QStringLiteral("13;0026;02;2500,00;"), k14SemNumero},
     Aviso("0026", "2024")},
    {"leiComNumero=false", kLeiSemNumero, kTitulo2024, [](TRegras& r) { r.leiComNumero = false; },
     {QStringLiteral("10;02;0026;12052024;"), k11SemNumero, QStringLiteral("12;0026; ;10052024;LOA; ;2500,00;"),
      QStringLiteral("13;0026;02;2500,00;"), k14SemNumero},
     Aviso("0026", "2024")},
    {"incorporadas=true", kIncorporada, kTitulo2026,
     [](TRegras& r) {
         ComPublicacao(r);
         r.incorporadas = true;
     },
     {},
     "ERRO | AOC | 1 | AUSÊNCIA DE MOVIMENTAÇÃO NA ENTIDADE INCORPORADA | ENTIDADE: 2, PERÍODO: 05/2026 - SEM "
     "MOVIMENTAÇÃO NA EXECUÇÃO! | VERIFICAR SE FOI FEITA A INCORPORAÇÃO CORRETAMENTE.\n"
         + Aviso("0028", "2026")},
    {"incorporadas=false", kIncorporada, kTitulo2026, ComPublicacao, {},
     Aviso("0028", "2026")},
};

TEST(RegrasAOC, CadaValorDeCadaRegra)
{
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(c.nome);
        const TAnoTeste& ano = *Anos::Ano(c.mes.caso == kIncorporada.caso ? QStringLiteral("2026") : QStringLiteral("2024"));
        const ExecucaoAno::TSaida s = ExecucaoPeca::Executa(ano, c.mes, Peca(c.titulo, c.muda));
        ASSERT_TRUE(s.existe);
        if (!c.linhas.isEmpty()) {
            EXPECT_EQ(ExecucaoPeca::Linhas(s.arquivo), c.linhas);
        }
        EXPECT_EQ(s.log, c.log);
    }
}

// 2025's writer on its record 10 with the publication and the incorporated
// entities of the default rules, 2024's on its own; 2026's
// decrees and laws are its own.
TEST(RegrasAOC, ValorDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    ExecucaoPeca::Confere_Valor_Do_Ano(fixtura, fixtura, kReaberto, Peca(kTitulo2024, [](TRegras&) {}));
    ExecucaoPeca::Confere_Valor_Do_Ano(*Anos::Ano(QStringLiteral("2025")), fixtura, kReaberto,
                                       Peca(QStringLiteral("5.08 AOC - Alterações Orçamentárias"), [](TRegras& r) {
                                           ComPublicacao(r);
                                           r.incorporadas = true;
                                       }));
}

// 2026's own parts of the decrees' and laws' selections, on its May of a
// decree of type 80 (0040) and of a decree (0041) whose law number 0 names
// only the LDO law "S/N", a text without digits: the decree of type 80 is
// not sent, and no law is 0041's (its check names the decree's law
// number). The piece without the year's parts, as the older layouts, sends
// both decrees and finds "S/N", of a kind of the layouts' list, as law 0.
TEST(RegrasAOC, PartesDaConsultaDe2026)
{
    const TCasoMes mes{.pacote = "AM", .arquivo = "AOC", .caso = "decreto_80_lei_sem_numero", .mes = "05"};
    const TAnoTeste& ano = *Anos::Ano(QStringLiteral("2026"));
    const QString k11 = QStringLiteral("11;0041;0041;01;ABERTURA DE CREDITO SUPLEMENTAR PARA REFORCO DE DOTACOES DA "
                                       "SAUDE CONFORME A LEI MUNICIPAL SEM NUMERO DE MAIO;1000,00;");
    const QString k13 = QStringLiteral("13;0041;02;1000,00;");
    const QString k14 = QStringLiteral("14;0041;02; ;02;02001;10;301;0001;2001; ;339030;1500000;1000,00;");

    const ExecucaoAno::TSaida doAno = ExecucaoAno::Executa(ano, mes);
    ASSERT_TRUE(doAno.existe);
    EXPECT_EQ(ExecucaoPeca::Linhas(doAno.arquivo),
              (QStringList{QStringLiteral("10;02;0041;15052026;16052026;MURAL;"), k11,
                           QStringLiteral("12;0041; ;10052026; ; ;1000,00;"), k13, k14}));
    EXPECT_EQ(doAno.log, Aviso("0041", "2026")
                             + "ERRO | AOC | 3 | (12) TIPO DE LEI QUE ORIGINOU O DECRETO 0041 | NÃO INFORMADO. LEI Nº: 0  "
                               "| INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE LEIS >> ORÇAMENTO\n");

    const ExecucaoAno::TSaida semPartes = ExecucaoPeca::Executa(ano, mes, Peca(kTitulo2026, [](TRegras&) {}));
    ASSERT_TRUE(semPartes.existe);
    EXPECT_EQ(ExecucaoPeca::Linhas(semPartes.arquivo),
              (QStringList{QStringLiteral("10;02;0040;14052026;"),
                           QStringLiteral("11;0040;0040;80;REMANEJAMENTO DE DOTACOES DA SAUDE POR DECRETO DE TIPO "
                                          "OITENTA, QUE ESTE LAYOUT NAO ENVIA AO TRIBUNAL NO MES;700,00;"),
                           QStringLiteral("12;0040;S/N;10052026;LDO; ;700,00;"), QStringLiteral("13;0040;02;700,00;"),
                           QStringLiteral("14;0040;02; ;02;02001;10;301;0001;2001; ;339030;1500000;700,00;"),
                           QStringLiteral("10;02;0041;15052026;"), k11,
                           QStringLiteral("12;0041;S/N;10052026;LDO; ;1000,00;"), k13, k14}));
}

} // namespace RegrasAOCTest_

namespace RegrasAOCTest_ {

// The error of a credit operation's contract (number and date) of decree
// `decreto`, on line `linha`.
QByteArray SemContrato(const char* linha, const char* decreto)
{
    QByteArray log;
    for (const char* rotulo :
         {"(14) NÚMERO DO CONTRATO DA OPERAÇÃO DE CRÉDITO", "(14) DATA DA ASSINATURA CONTRATO DA OPERAÇÃO DE CRÉDITO"})
        log += QByteArray("ERRO | AOC | ") + linha + " | " + rotulo + " | NÃO INFORMADO. DECRETO NRO. " + decreto
               + " | INFORMAR EM CONTAS > DESPESA > MANUTENÇÃO DE DOTAÇÃO > CRÉDITOS ADICIONAIS "
                 "(SUPLEMENTAR/ESPECIAL/EXTRAORDINÁRIO COM ORIGEM DE RECURSO). \rOBRIGATÓRIO PARA ALTERAÇÕES COM "
                 "ORIGEM DE OPERAÇÃO DE CRÉDITO.\n";
    return log;
}

QByteArray AvisoNaLinha(const char* linha, const char* decreto, const char* ano)
{
    return Aviso(decreto, ano).replace("ADVERTENCIA | AOC | 1 |", QByteArray("ADVERTENCIA | AOC | ") + linha + " |");
}

// Each year's own writer of the layouts of three-digit sources on 2022's May
// of three decrees (0025 of a short justification and a credit operation
// with its contract, 0026 a reopening, 0027 a credit operation without
// contract nor registered law): 2018 to 2020 log nothing, 2021 asks for
// each decree's PDF, 2022 also checks the credit operation's contract.
TEST(RegrasAOC, AvisosDeCadaAnoDeFonteTresDigitos)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2022"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "AOC", .caso = "decretos_do_mes", .mes = "05"};
    // Each decree's record 10: in 2021 after no record 12, its laws
    // registered under other texts than the decrees' numbers.
    const QByteArray pdfs2021 = AvisoNaLinha("1", "0025", "2022") + AvisoNaLinha("11", "0026", "2022")
                                + AvisoNaLinha("15", "0027", "2022");
    const QByteArray pdfs = AvisoNaLinha("1", "0025", "2022") + AvisoNaLinha("12", "0026", "2022")
                            + AvisoNaLinha("17", "0027", "2022");
    const struct {
        const char* ano;
        QByteArray log;
    } casos[] = {
        {"2018", QByteArray()},
        {"2019", QByteArray()},
        {"2020", QByteArray()},
        {"2021", pdfs2021},
        {"2022", pdfs + SemContrato("20", "0027")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.log, c.log);
    }
}

// Each year's own writer on 2024's May of a credit operation's decree
// (0027) published nowhere, by a law not registered, one of its credits
// without a contract, and of an incorporated chamber without movement: 2023
// logs the missing law's kind without the decree, 2024 with it, and 2025
// and 2026 also the incorporated chamber and the decree's publication.
TEST(RegrasAOC, AvisosDeCadaAno)
{
    const TAnoTeste& fixtura = *Anos::Ano(QStringLiteral("2024"));
    const TCasoMes caso{.pacote = "AM", .arquivo = "AOC", .caso = "operacao_credito_sem_lei", .mes = "05"};
    const QByteArray pdf = Aviso("0027", "2024");
    const QByteArray lei = "ERRO | AOC | 3 | (12) TIPO DE LEI QUE ORIGINOU O DECRETO 0027 | NÃO INFORMADO. LEI Nº: 99  "
                           "| INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE LEIS >> ORÇAMENTO\n";
    const QByteArray incorporada =
        "ERRO | AOC | 1 | AUSÊNCIA DE MOVIMENTAÇÃO NA ENTIDADE INCORPORADA | ENTIDADE: 2, PERÍODO: 05/2024 - SEM "
        "MOVIMENTAÇÃO NA EXECUÇÃO! | VERIFICAR SE FOI FEITA A INCORPORAÇÃO CORRETAMENTE.\n";
    const QByteArray publicacao =
        "ERRO | AOC | 1 | (10) Data de Publicação não informada do DECRETO 0027 | Não Informado! | Informar a data da "
        "publicação do decreto 0027 no Modulo Contas > Despesa > Manutenção de Dotação!\n"
        "ERRO | AOC | 1 | (10) Local da Publicação não informada do DECRETO 0027 | Não Informado! | Informar a local da "
        "publicação do decreto 0027 no Modulo Contas > Despesa > Manutenção de Dotação!\n";
    const QByteArray contrato = SemContrato("5", "0027");
    const struct {
        const char* ano;
        QByteArray log;
    } casos[] = {
        {"2023", pdf + QByteArray(lei).replace(" DECRETO 0027 |", " DECRETO |") + contrato},
        {"2024", pdf + lei + contrato},
        {"2025", incorporada + publicacao + pdf + lei + contrato},
        {"2026", incorporada + publicacao + pdf + lei + contrato},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ano);
        const ExecucaoAno::TSaida s = ExecucaoAno::Executa(*Anos::Ano(QString::fromLatin1(c.ano)), fixtura, caso);
        ASSERT_TRUE(s.existe);
        EXPECT_EQ(s.log, c.log);
    }
}

} // namespace RegrasAOCTest_
