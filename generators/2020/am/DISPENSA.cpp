// 4.19 DISPENSA: the waivers and unenforceabilities of the month, through
// the walk 2022 and 2021 take.
// Unlike 2021: the responsibles (14) are those of every phase of the
// process's sessions; the allocations (16) are the process's planned
// budget lines, with no check of item details without one; the lote of
// records 15, 17 and 20 is the item's own, whatever the process's
// judgement.
#include "generators/2020/Registros2020.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"

namespace DISPENSA_2020_ {

using CamposCds::campo;
using TValores = Dispensas::TValoresDispensa;

// The responsibles of each phase of the process's own sessions, once each:
// another process of the same number has its own.
QString Sql_Responsaveis()
{
    return QStringLiteral("SELECT DISTINCT CAST(R.CODIGO_TCE AS VARCHAR(10)) AS TIPORESP, D.INSMF AS NROCPFRESP "
                          "FROM CADLIC CL LEFT JOIN CADLIC_SESSAO S ON S.FK_CADLIC = CL.PK_CADLIC AND S.DB = CL.DB "
                          "LEFT JOIN RESPFASELIC R ON R.FK_CADLIC_SESSAO = S.PK_CADLIC_SESSAO AND R.DB = S.DB "
                          "LEFT JOIN DESFOR D ON D.PK_DESFOR = R.FK_DESFOR AND D.DB = CL.DB "
                          "WHERE CL.PK_CADLIC = :PK_CADLIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CL")) + QStringLiteral(" ORDER BY 1, 2");
}

// The kinds "1" to "7"; a session without its responsible gives none.
void Registros14(TModuloGerador& dm, const Escritores::TProcessoDISPENSA& p)
{
    TClientDataSet& cds = dm.CdsAux5;
    dm.Abrir_Consulta(Sql_Responsaveis(), cds, p.chave);
    for (; !cds.Eof(); cds.Next()) {
        const QString tipo = campo(cds, "TIPORESP");
        if (!(tipo > QLatin1String("0") && tipo < QLatin1String("8")))
            continue;
        TValores v = p.inicio;
        v.registro = QStringLiteral("14");
        v.tipoResponsavel = tipo;
        v.cpf = Somente_Numeros(campo(cds, "NROCPFRESP"));
        dm.Gravar_Linha(Formata_Registro(*Escritores::Tabelas_DISPENSA_Processo12().registro14, v), true);
    }
    cds.Close();
}

// The process's budget lines, each card of its items once with its planned
// amounts, grouped on the court's classification; an item without a card
// gives a line without one.
QString Sql_Fichas(const TModuloGerador& dm)
{
    return QStringLiteral("SELECT COALESCE(NULLIF(TRIM(TU.CODTCE), ''), DD.ORGAO || '0' || DD.UNIDADE) AS CODUNIDADE, "
                          "DD.FUNCAO AS CODFUNCAO, DD.SUBFUNCAO AS CODSUBFUNCAO, DD.PROGRAMA AS CODPROGRAMA, "
                          "DD.PROJATIV AS IDACAO, "
                          "SUBSTRING(TC.CATEC FROM 1 FOR 1) || SUBSTRING(TC.CATEC FROM 3 FOR 1) || "
                          "SUBSTRING(TC.CATEC FROM 5 FOR 2) || SUBSTRING(TC.CATEC FROM 8 FOR 2) AS NATUREZADESPESA, ")
           + dm.SQL_Fonte_Recurso(QStringLiteral("DD"), false)
           + QStringLiteral(" AS CODFONTERECURSOS, SUM(P.VALOR) AS VLRECURSO "
                            "FROM (SELECT DISTINCT CPL.NUMLIC, CPL.FICHA, CPL.DB FROM CADPROLIC CPL "
                            "WHERE CPL.FK_CADLIC = :PK_CADLIC")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CPL"))
           + QStringLiteral(") F LEFT JOIN DESDIS DD ON DD.FICHA = F.FICHA AND DD.DB = F.DB "
                            "LEFT JOIN TABCATEC TC ON TC.CATEC = DD.CATEC "
                            "LEFT JOIN CADPRO_FICHA_PREVISTA P ON P.NUMLIC = F.NUMLIC AND P.FICHA = F.FICHA "
                            "LEFT JOIN TABUNIDADE TU ON TU.CODLO = DD.CODLO AND TU.DB = DD.DB "
                            "GROUP BY 1, 2, 3, 4, 5, 6, 7 ORDER BY 1, 2, 3, 4, 5, 6, 7");
}

void Registros16(TModuloGerador& dm, const Escritores::TProcessoDISPENSA& p)
{
    TClientDataSet& cds = dm.CdsAux4;
    dm.Abrir_Consulta(Sql_Fichas(dm), cds, p.chave);
    for (; !cds.Eof(); cds.Next()) {
        TValores inicio = p.inicio;
        inicio.registro = QStringLiteral("16");
        const TValores v = Escritores::Dotacao_DISPENSA(
            dm, cds, inicio, p.processoKwim,
            QStringLiteral("VERIFICAR EM: COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > ITENS > BOTÃO CLASSIF. FICHAS"));
        dm.Gravar_Linha(Formata_Registro(*Escritores::Tabelas_DISPENSA_Processo12().registro16, v), true);
    }
    cds.Close();
}

Escritores::TTabelasDISPENSA Tabelas_Do_Ano()
{
    Escritores::TTabelasDISPENSA t = Escritores::Tabelas_DISPENSA_Processo12();
    t.registros14 = &Registros14;
    t.registros16 = &Registros16;
    t.loteDoItem = true;
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Escritores::Tabelas_AM_DISPENSA(Tabelas_Do_Ano());
}

} // namespace DISPENSA_2020_
