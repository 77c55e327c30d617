// São Paulo's seed lists: source groups and the application list per exercise.
#include "FixturaSementes.h"
#include "ListasSemente.h"

namespace SPTest_ {
using namespace ListasSemente_;

TEST(SementeSP, ListasTemOTamanhoDoTribunal)
{
    static const Contagem casos[] = {
        {"SP/FONGRUPO_2021-2022.jsonl", 2021, 17},
        {"SP/FONGRUPO_desde2023.jsonl", 2023, 17},
        {"SP/VINGRUPO_2021-2022.jsonl", 2021, 133},
        // the groups and codes named for 2023 and 2024 make 137 entries
        {"SP/VINGRUPO_desde2023.jsonl", 2023, 137},
        {"SP/VINGRUPO_desde2023.jsonl", 2024, 137},
        {"SP/VINGRUPO_desde2023.jsonl", 2025, 142},
    };
    ConfereContagens(casos);
}

TEST(SementeSP, CadaExercicioMudaSeusGrupos)
{
    static const Diferenca casos[] = {
        {"SP/VINGRUPO_2021-2022.jsonl", 2022, "SP/VINGRUPO_desde2023.jsonl", 2023,
         "112 250 251 252 253 313 690 801 901", "600 610 611 612 613 614 615 616 617 618 620 621 622"},
        {"SP/VINGRUPO_desde2023.jsonl", 2024, "SP/VINGRUPO_desde2023.jsonl", 2025, "113 802 803", ""},
    };
    ConfereDiferencas(casos);
}

} // namespace SPTest_

namespace SPTest_ {

class SementeBlocoSP : public FixturaSementes_::Semente {};

TEST_F(SementeBlocoSP, ComplementosDo260ComQuatroDigitosOndeABaseJaOsUsa)
{
    for (bool quatro : {false, true}) {
        SCOPED_TRACE(quatro);
        TearDown();
        SetUp();
        TVerificacoesCadastro& v = Inicia("SP", 2024);
        if (quatro)
            Executa({QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME, DB) "
                                    "VALUES (900, '261', '7002', 'Antigo', 1)")});
        v.ATUALIZA_FONTES();
        EXPECT_EQ(Linhas("VINCODIGO || '|' || VINCODIGONOME", "VINCODIGO WHERE VINGRUPO = '260' ORDER BY 1"),
                  quatro ? QStringLiteral("000|EDUCAÇÃO-FUNDEB-Conv/entidades/fundos;7001|FUNDEB-Complementação da "
                                          "União-VAAF;7002|FUNDEB-Complementação da União-VAAT;7003|FUNDEB-Complementação "
                                          "da União-VAAR")
                         : QStringLiteral("000|EDUCAÇÃO-FUNDEB-Conv/entidades/fundos;701|FUNDEB-Complementação da "
                                          "União-VAAF;702|FUNDEB-Complementação da União-VAAT;703|FUNDEB-Complementação "
                                          "da União-VAAR"));
    }
}

TEST_F(SementeBlocoSP, NomesAnterioresGuardadosUmaVez)
{
    TVerificacoesCadastro& v = Inicia("SP", 2025);
    Executa({QStringLiteral("INSERT INTO VINGRUPO (PK_VINGRUPO, VINGRUPO, VINGRUPONOME, DB) VALUES (900, '100', 'VELHO', 1)"),
             QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME, DB) "
                            "VALUES (900, '100', '000', 'VELHO 000', 1)")});
    for (int vez = 0; vez < 2; ++vez) {
        v.ATUALIZA_FONTES();
        EXPECT_EQ(Linhas("VINGRUPONOME || '|' || NOME_ANT", "VINGRUPO WHERE VINGRUPO = '100'"),
                  QStringLiteral("GERAL TOTAL|VELHO"));
        EXPECT_EQ(Linhas("VINCODIGONOME || '|' || NOME_ANT", "VINCODIGO WHERE VINGRUPO = '100'"),
                  QStringLiteral("GERAL - Convênios/entidades/fundos|VELHO 000"));
    }
    // The second run kept the first run's names of the rows it made.
    EXPECT_EQ(Linhas("NOME_ANT", "VINGRUPO WHERE VINGRUPO = '900'"), QStringLiteral("TRANSF.UNIÃO DECORRENTES EMENDA PARL.BANC"));
    // From 2025 800 and 801 end with the named-purpose codes; 802 and 803 follow.
    EXPECT_EQ(Linhas("VINGRUPO || '|' || VINCODIGONOME", "VINCODIGO WHERE VINGRUPO BETWEEN '800' AND '803' ORDER BY 1"),
              QStringLiteral("800|TRANSF.UNIÃO DEC. EMENDA PARL.IND-FINALIDADE DEFINIDA-Convênios/entidades/fundos;"
                             "801|TRANSF.ESTADO DEC. EMENDA PARL.IND-FINALIDADE DEFINIDA-Convênios/entidades/fundos;"
                             "802|TRANSF.UNIÃO DEC. EMENDA PARL.IND-TRANSF INDIVIDUAL-Convênios/entidades/fundos;"
                             "803|TRANSF.ESTADO DEC. EMENDA PARL.IND-TRANSF INDIVIDUAL-Convênios/entidades/fundos"));
}

TEST_F(SementeBlocoSP, ComAsDuasSondasAchadasNadaMuda)
{
    TVerificacoesCadastro& v = Inicia("SP", 2025);
    Executa({QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME, DB) "
                            "VALUES (901, '113', '000', 'Cento e treze', 1)"),
             QStringLiteral("INSERT INTO VINCODIGO (PK_VINCODIGO, VINGRUPO, VINCODIGO, VINCODIGONOME, DB) "
                            "VALUES (902, '803', '000', 'Oitocentos e tres', 1)")});
    v.ATUALIZA_FONTES();
    EXPECT_EQ(Contagens(), QStringLiteral("0 0 0 0 0 2"));
    EXPECT_EQ(Linhas("COALESCE(NOME_ANT, '-')", "VINCODIGO ORDER BY 1"), QStringLiteral("-;-"));
}

TEST_F(SementeBlocoSP, Em2021OsGruposDaBaseFicamComoEstao)
{
    TVerificacoesCadastro& v = Inicia("SP", 2022);
    Executa({QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONTIPO, FONGRUPODESC, DB) VALUES ('01', '9', 'MEU TESOURO', 1)"),
             // another base's group is not the base's
             QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONTIPO, FONGRUPODESC, DB) VALUES ('02', '9', 'OUTRA', 2)")});
    v.ATUALIZA_FONTES();
    EXPECT_EQ(Linhas("FONGRUPO || '|' || COALESCE(FONTIPO, '-') || '|' || FONGRUPODESC",
                     "FONGRUPO WHERE FONGRUPO IN ('01', '02', '08') ORDER BY DB, 1"),
              QStringLiteral("01|9|MEU TESOURO;02|2|TRANSFERÊNCIAS E CONVÊNIOS ESTADUAIS-VINCULADOS;"
                             "08|-|EMENDAS PARLAMENTARES INDIVIDUAIS;02|9|OUTRA"));
    // Both probes find their rows now.
    EXPECT_EQ(Linhas("VINCODIGONOME", "VINCODIGO WHERE VINGRUPO = '800' AND VINCODIGO = '000'"),
              QStringLiteral("TRANSF.UNIÃO DECORRENTES EMENDA PARL.IND"));
}

} // namespace SPTest_
