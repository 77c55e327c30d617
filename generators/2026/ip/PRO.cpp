// 4.07 PRO: the programs of the multi-year plan with their resources per
// plan year, as the plan lists its actions on the first day of the exercise.
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/CamposCds.h"

#include <QDate>

void TdmGERA2026::GeraIP_PRO()
{
    using CamposCds::campo;
    using CamposCds::valor;
    if (!Abrir_Arquivo(QStringLiteral("4.07 PRO - Programas")))
        return;
    Contador = 0;
    // The program's objective is read from its own row, so that a program
    // kept under more than one row does not add its actions twice.
    Abrir_Consulta(QStringLiteral("SELECT x.CODPROGRAMA, x.NOMEPROGRAMA, x.OBJETIVO, "
                                  "SUM(COALESCE(x.ANO1_FINAL, 0)) AS TOTRECURSOS1ANO, "
                                  "SUM(COALESCE(x.ANO2_FINAL, 0)) AS TOTRECURSOS2ANO, "
                                  "SUM(COALESCE(x.ANO3_FINAL, 0)) AS TOTRECURSOS3ANO, "
                                  "SUM(COALESCE(x.ANO4_FINAL, 0)) AS TOTRECURSOS4ANO "
                                  "FROM (SELECT l.CODPROGRAMA, SUBSTRING(l.NOMEPROGRAMA FROM 1 FOR 50) AS NOMEPROGRAMA, "
                                  "(SELECT FIRST 1 SUBSTRING(p.OBJETIVO FROM 1 FOR 230) FROM TABPROGRAMA p "
                                  "WHERE p.PROGRAMA = l.CODPROGRAMA) AS OBJETIVO, "
                                  "l.ANO1_FINAL, l.ANO2_FINAL, l.ANO3_FINAL, l.ANO4_FINAL "
                                  "FROM PLA_PPA_LISTA_ACOES('A', :DATA) l "
                                  "INNER JOIN TABEMPRESA te ON te.EMPRESA = l.EMPRESA "
                                  "INNER JOIN TABPROJATIV tpa ON tpa.PROJATIV = l.PROJATIV) x "
                                  "GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"),
                   CdsAux, {{QStringLiteral("DATA"), Variant(QDate(AnoAtu.toInt(), 1, 1))}});
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);
    const QString conserto = QStringLiteral("INFORMAR EM: MÓDULO PPA - PPA - PROGRAMAS. ");
    while (!CdsAux.Eof()) {
        const QString nome = Remove_Quebra_Linha(campo(CdsAux, "NOMEPROGRAMA").left(100));
        const QString objetivo = Remove_Quebra_Linha(campo(CdsAux, "OBJETIVO").left(230));
        if (nome.trimmed().isEmpty())
            Gravar_Log({QStringLiteral("NOME DO PROGRAMA"), QStringLiteral("NÃO INFORMADO."), conserto, false});
        if (objetivo.trimmed().isEmpty())
            Gravar_Log({QStringLiteral("OBJETIVO DO PROGRAMA"), QStringLiteral("NÃO INFORMADO."), conserto, false});
        Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 4, campo(CdsAux, "CODPROGRAMA"))
                         + Formata_Campo(QStringLiteral("ST"), 200, nome)
                         + Formata_Campo(QStringLiteral("ST"), 500, objetivo)
                         + Formata_Campo(QStringLiteral("VL2"), 14, valor(CdsAux, "TOTRECURSOS1ANO"))
                         + Formata_Campo(QStringLiteral("VL2"), 14, valor(CdsAux, "TOTRECURSOS2ANO"))
                         + Formata_Campo(QStringLiteral("VL2"), 14, valor(CdsAux, "TOTRECURSOS3ANO"))
                         + Formata_Campo(QStringLiteral("VL2"), 14, valor(CdsAux, "TOTRECURSOS4ANO")),
                     true);
        ++Contador;
        Proximo_Registro();
    }
    Fechar_Arquivo();
}
