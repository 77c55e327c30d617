// The works-contract execution file's checks, and its walk by the works'
// date.
#include "generators/common/arquivos/OBRA/EXEOBRAS/ExecucaoObras.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/modulo/TModuloEdital.h"

#include <QDate>

// Logs one entry per empty column and changes nothing else: the walk writes the row's line
// afterwards whether or not something was logged. An `registro` other than 10 is treated as 20.
void ExecucaoObras::Verificar(TModuloGerador& dm, TClientDataSet& cds, int registro)
{
    using CamposCds::campo;
    const bool r10 = registro == 10;
    const QString prefixo = r10 ? QStringLiteral("(10) ") : QStringLiteral("(20) ");
    const QString obras =
        QStringLiteral("MÓDULO CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE OBRAS");
    const QString daObra = QStringLiteral("NÃO INFORMADO. Número da OBRA: ") + campo(cds, "NUMOBRA_KWIM");
    struct TCheck {
        const char* coluna;
        QString legenda, descricao, resolver;
        // Left out of an entry, this stays false and the column is checked for both records.
        bool registro20So = false;
    };
    // The order of the entries is the order of the log. Only the unit's entry names the contract;
    // the others end in `daObra`, which names the works by NUMOBRA_KWIM, so both selections must
    // carry that column.
    const TCheck checks[] = {
        {"COD_UNIDADE", QStringLiteral("CÓDIGO DA UNIDADE GESTORA DO CONTRATO: ") + campo(cds, "CONTRATO_KWIM"),
         QStringLiteral("NÃO INFORMADO."), QStringLiteral("INFORMAR EM: MÓDULO CONTAS >> CADASTROS AUXILIARES >> CONTRATOS")},
        {"EXERCICIOLICITACAO",
         r10 ? QStringLiteral("EXERCÍCIO DO PROCESSO LICITATÓRIO") : QStringLiteral("EXERCÍCIO DO PROCESSO"), daObra,
         QStringLiteral("INFORMAR A LICITAÇÃO EM: ") + obras},
        {"NROPROCESSOLICITATORIO",
         r10 ? QStringLiteral("NÚMERO DO PROCESSO LICITATÓRIO") : QStringLiteral("NÚMERO DO PROCESSO"), daObra,
         QStringLiteral("INFORMAR A LICITAÇÃO EM: ") + obras},
        {"TIPOPROCESSO", QStringLiteral("TIPO DO PROCESSO"), daObra, QStringLiteral("INFORMAR A LICITAÇÃO EM: ") + obras,
         true},
        {"LINK_OBRA", QStringLiteral("LINK DE PUBLICAÇÃO DOS DOCUMENTOS"), daObra, QStringLiteral("INFORMAR EM: ") + obras},
    };
    // The record is tested before the column is read, because Sql(10) selects no TIPOPROCESSO. A
    // value of blanks alone counts as empty.
    for (const TCheck& c : checks)
        if ((!c.registro20So || !r10) && campo(cds, c.coluna).trimmed().isEmpty())
            dm.Gravar_Log({prefixo + c.legenda, c.descricao, c.resolver, false});
}

namespace ExecucaoObras {

namespace Campos {
using CamposCds::campo;
QString coluna(const TLinha& v, const char* nome) { return campo(v.cds, nome); }
// The record type comes from the walk and not from a column, so the TLinha must carry the number
// whose selection filled `cds`.
QString tipo(const TLinha& v) { return QString::number(v.registro); }
// Padded on the left with zeros to three characters: "7" is written as "007".
QString orgao(const TLinha& v) { return Completa_Zeros(v.dm.CodigoSicom, 3); }
QString unidade(const TLinha& v) { return coluna(v, "COD_UNIDADE"); }
QString contrato(const TLinha& v) { return coluna(v, "NRO_CONTRATO"); }
QString exercicioContrato(const TLinha& v) { return coluna(v, "EXERCICIO_CONTRATO"); }
QString contDecLicitacao(const TLinha& v) { return coluna(v, "CONTDECLICITACAO"); }
QString exercicio(const TLinha& v) { return coluna(v, "EXERCICIOLICITACAO"); }
QString processo(const TLinha& v) { return coluna(v, "NROPROCESSOLICITATORIO"); }
QString unidResp(const TLinha& v)
{
    // EXERCICIOHOMOLOGACAO is the year of the process's DTHOM as Sql selects it, needed for a
    // process whose UNIDRESP is empty.
    return v.dm.Unidade_Resplic_Homologacao(coluna(v, "UNIDRESP"), coluna(v, "EXERCICIOHOMOLOGACAO"));
}
// Only Sql(10) selects NROLOTE, so this value belongs in the table of record 10.
QString lote(const TLinha& v) { return Copia_Direita(coluna(v, "NROLOTE"), 4); }
// Only Sql(20) selects TIPOPROCESSO, so this value belongs in the table of record 20.
QString tipoProcesso(const TLinha& v) { return coluna(v, "TIPOPROCESSO"); }
QString obra(const TLinha& v) { return coluna(v, "COD_OBRA"); }
QString objeto(const TLinha& v) { return coluna(v, "OBJETO_CONTRATO"); }
QString link(const TLinha& v) { return coluna(v, "LINK_OBRA"); }
} // namespace Campos

std::vector<TTabelaRegistro> Descrever(const TTabelas& tabelas)
{
    // The leading :: picks the global Descrever, which describes one record's table, over the
    // function of the same name in this namespace.
    const QString exeobras = QStringLiteral("EXEOBRAS");
    return {::Descrever(exeobras, QStringLiteral("10"), tabelas.registro10),
            ::Descrever(exeobras, QStringLiteral("20"), tabelas.registro20)};
}

// The kind of process of a dispensation or a non-competition, by its
// modality's text and its public call, else 0.
QString SQL_Tipo_Processo()
{
    // A null CHAMADAPUB counts as 'N'. 'OBRA DISPENSA' gives 1 without a public call and 4 with
    // one; 'INEXIGIBILIDADE' gives 2 and 3. The text is matched by LIKE, so a longer modality that
    // contains either word is coded too.
    return QStringLiteral("CASE WHEN COALESCE(CL.CHAMADAPUB, 'N') <> 'S' THEN "
                          "CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 2 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 1 "
                          "ELSE 0 END "
                          "ELSE CASE WHEN CL.LICIT LIKE '%INEXIGIBILIDADE%' THEN 3 WHEN CL.LICIT LIKE '%DISPENSA%' THEN 4 "
                          "ELSE 0 END END");
}

// Ordered so that a run is repeatable.
QString Sql(int registro)
{
    // Record 10 alone takes the lot and record 20 alone the process type, so the column lists, the
    // modality filters and the ORDER BY below must change together.
    const bool r10 = registro == 10;
    // DISTINCT works on the whole row: in record 10 a process with lots 1 and 2 gives two rows for
    // the same contract and works, while items sharing a lot fall into one. With DISTINCT, the
    // ORDER BY can use only selected columns. The WHERE tests A.TIPOCO and C.DATA, so a link
    // without its contract or works drops out despite the LEFT JOINs. Works number 15 of 2023
    // without a court code becomes "152023". In record 20 a dispensation whose EXECUCAO_OBRA is
    // '1' is left out, and a null there counts as '2' and stays.
    return QStringLiteral("SELECT DISTINCT "
                          // An empty unit court code is no code: the units' file registers that
                          // unit under its body, "0" and unit, and so every file names it.
                          "COALESCE(NULLIF(TRIM(TU.CODTCE), ''), TU.ORGAO || '0' || TU.UNIDADE, A.CODLO_GESTOR) AS "
                          "COD_UNIDADE, "
                          "A.CODIGO AS CONTRATO_KWIM, ")
           + TModuloGerador::SQL_Numero_Contrato(QStringLiteral("A"))
           + QStringLiteral(" AS NRO_CONTRATO, CAST(A.ANO AS VARCHAR(4)) AS EXERCICIO_CONTRATO, ")
           + (r10 ? QStringLiteral("CASE WHEN CL.CARONA = 'S' AND CL.REGISTROPRECO = 'S' THEN '4' ELSE '2' END")
                  : QStringLiteral("'3'"))
           + QStringLiteral(" AS CONTDECLICITACAO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                            "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
                            "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                            "CL.UNIDADE_TCE AS UNIDRESP, ")
           + (r10 ? QStringLiteral("CPL.LOTELIC AS NROLOTE")
                  : QStringLiteral("CAST(") + SQL_Tipo_Processo()
                        + QStringLiteral(" AS VARCHAR(1)) AS TIPOPROCESSO"))
           // An empty court code of the works is no code: a works sent without one is
           // a record the court rejects, and number + year name the same works.
           + QStringLiteral(", C.NUMERO AS NUMOBRA_KWIM, "
                            "COALESCE(NULLIF(TRIM(C.NUMEROTCE), ''), C.NUMERO || C.ANO) AS COD_OBRA, "
                            "COALESCE(SUBSTRING(A.OBJETO_COMPLETO FROM 1 FOR 500), A.OBJETO, A.OBJETI) "
                            "AS OBJETO_CONTRATO, C.PUB_LINK AS LINK_OBRA "
                            "FROM CONTRATOS_OBRA CO "
                            "LEFT JOIN CONTRATOS A ON A.CODIGO = CO.CONTRATO ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("A"))
           + QStringLiteral("LEFT JOIN CADOBRA C ON C.SEQUENCIAL = CO.CODOBRA ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("C"))
           + QStringLiteral("LEFT JOIN TABUNIDADE TU ON TU.CODLO = A.CODLO_GESTOR ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("TU"))
           + QStringLiteral("LEFT JOIN CADLIC CL ON CL.NUMLIC = C.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CL"))
           + QStringLiteral("LEFT JOIN CADPROLIC CPL ON CPL.NUMLIC = CL.NUMLIC ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CPL"))
           + QStringLiteral("WHERE A.TIPOCO = '01' AND A.EMPRESA = :EMPRESA AND C.DATA BETWEEN :INI AND :FIM AND ")
           + (r10 ? TModuloEdital::SQL_Modalidades_Por_Texto()
                  : QStringLiteral("CL.LICIT IN ('INEXIGIBILIDADE', 'DISPENSA', 'OBRA DISPENSA') "
                                   "AND NOT (CL.LICIT LIKE '%DISPENSA%' "
                                   "AND TRIM(COALESCE(CL.EXECUCAO_OBRA, '2')) = '1') "))
           + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
           + (r10 ? QStringLiteral(" ORDER BY CONTRATO_KWIM, NUMOBRA_KWIM, NROLOTE")
                  : QStringLiteral(" ORDER BY CONTRATO_KWIM, NUMOBRA_KWIM"));
}

// Both selections are opened with the same values, then walked one after the other, so every
// record 10 precedes the first record 20. Nothing is read or written when the file can't be
// opened.
void GeraOBRA_EXEOBRAS(TModuloGerador& dm, const TTabelas& tabelas)
{
    if (!dm.Abrir_Arquivo())
        return;
    // Counts the lines of both records together, and must start at zero for the empty-file test at
    // the end.
    dm.Contador = 0;
    {
        // Held for the inner block only: the queries are opened and read while it lives, and it is
        // destroyed before Fechar_Arquivo.
        const TModuloGerador::TBasesAnteriores bases(dm);
        const QString formato = QStringLiteral("dd.MM.yyyy");
        // Sql names its parameters :EMPRESA, :INI and :FIM, and these keys must match them. The
        // dates are parsed from text such as "05.03.2024"; capital MM is the month, as mm would
        // mean minutes to Qt.
        const TModuloGerador::TValores valores = {
            {QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))},
            {QStringLiteral("INI"), Variant(QDate::fromString(dm.DataINI, formato))},
            {QStringLiteral("FIM"), Variant(QDate::fromString(dm.DataFIM, formato))}};
        // Each record has its own dataset, so that record 20 stays open and unread while record 10
        // is walked.
        dm.Abrir_Consulta(Sql(10), dm.CdsAux, valores);
        dm.Abrir_Consulta(Sql(20), dm.CdsAux1, valores);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
        while (!dm.CdsAux.Eof()) {
            Verificar(dm, dm.CdsAux, 10);
            // The checks of the row come first, so its log entries precede its line. The table,
            // the dataset and the number 10 must belong together.
            dm.Gravar_Linha(Formata_Registro(tabelas.registro10, TLinha{dm, dm.CdsAux, 10}), true);
            ++dm.Contador;
            // Nothing else in this loop moves CdsAux on; without this call it would never reach
            // Eof.
            dm.Proximo_Registro();
        }
        // The progress starts again with the row count of the second selection.
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux1.RecordCount(), false);
        // This walk moves CdsAux1 itself, and so also advances the progress and processes the
        // messages by hand at each row.
        for (dm.CdsAux1.First(); !dm.CdsAux1.Eof(); dm.CdsAux1.Next()) {
            Verificar(dm, dm.CdsAux1, 20);
            dm.Gravar_Linha(Formata_Registro(tabelas.registro20, TLinha{dm, dm.CdsAux1, 20}), true);
            ++dm.Contador;
            dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
            dm.Processar_Mensagens();
        }
        dm.CdsAux1.Close();
        // With no record 10 and three records 20 the count is 3 and no empty-file record is
        // written; it is written only when both selections gave no row.
        if (dm.Contador < 1)
            dm.Gravar_Arquivo_Vazio();
    }
    dm.Fechar_Arquivo();
}

} // namespace ExecucaoObras
