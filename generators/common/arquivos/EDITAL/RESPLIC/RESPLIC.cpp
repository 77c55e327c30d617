// 5.04 RESPLIC, the same file in every year that includes the shared
// writer: the persons responsible for the phases of each process the
// submission carries in its publication package (10) and the members of its
// procurement commissions (20); the processes annulled in the opening file
// are left out.
// Records: registro10 (phase responsibles), registro20 (commission members).
#include "generators/common/arquivos/EDITAL/RESPLIC/RESPLIC.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RESPLIC/ResponsaveisLicitacao.h"

#include <optional>

namespace RESPLIC_ {

using CamposCds::campo;

namespace R = ResponsaveisLicitacao;

// Both the written lines and the layout that Tabelas_RESPLIC describes come from this one table,
// so a change to a name, size or value here reaches both.
const R::TTabela& k10()
{
    // The table is built on the first call and lives until the program ends, so the returned
    // reference can be kept.
    static const R::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&R::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&R::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&R::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&R::TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&R::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&R::TValores::processo>},
        {.nome = "tipoResp", .tipo = u"ST", .tamanho = 2, .valor = Membro<&R::TValores::tipoResponsavel>},
        {.nome = "nroCPFResp", .tipo = u"ST", .tamanho = 11, .valor = Membro<&R::TValores::cpf>},
    };
    return t;
}

// Two of these fields are empty for some rows by rule. Valores20 leaves codTipoComissao blank when
// the law is 1, and fills dscNaturezaCargo only when naturezaCargo is 6.
const R::TTabela& k20()
{
    // It is kept for the whole run like the record 10 table, since a line is formatted from it for
    // each member row.
    static const R::TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Membro<&R::TValores::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&R::TValores::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&R::TValores::unidade>},
        {.nome = "codUnidadeSubRespEstadual", .tipo = u"ST", .tamanho = 4, .valor = Membro<&R::TValores::unidadeConsorcio>},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&R::TValores::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&R::TValores::processo>},
        {.nome = "codTipoComissao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&R::TValores::tipoComissao>},
        {.nome = "descricaoAtoNomeacao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&R::TValores::descricaoAto>},
        {.nome = "nroAtoNomeacao", .tipo = u"ST", .tamanho = 7, .valor = Membro<&R::TValores::nroAto>},
        {.nome = "dataAtoNomeacao", .tipo = u"DS", .tamanho = 8, .valor = Membro<&R::TValores::dataAto>},
        {.nome = "inicioVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&R::TValores::inicioVigencia>},
        {.nome = "finalVigencia", .tipo = u"DS", .tamanho = 8, .valor = Membro<&R::TValores::fimVigencia>},
        {.nome = "cpfMembroComissao", .tipo = u"ST", .tamanho = 11, .valor = Membro<&R::TValores::cpfMembro>},
        {.nome = "codAtribuicao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&R::TValores::atribuicao>},
        {.nome = "cargo", .tipo = u"ST", .tamanho = 50, .valor = Membro<&R::TValores::cargo>},
        {.nome = "naturezaCargo", .tipo = u"ST", .tamanho = 1, .valor = Membro<&R::TValores::naturezaCargo>},
        {.nome = "dscNaturezaCargo", .tipo = u"ST", .tamanho = 50, .valor = Membro<&R::TValores::outraNatureza>},
    };
    return t;
}

// The text holds accented letters in a plain char literal, so it has to go through
// QString::fromUtf8 where it is used.
const char* const kFases = "INFORMAR EM: MÓDULO COMPRAS > LICITAÇÕES > FASES DA LICITAÇÃO > RESPONSÁVEIS DAS FASES";

// The types a process of this object nature, modality and procedure must
// carry, in the order the checks report them.
QStringList Tipos_Exigidos(const QString& natureza, const QString& modalidade, const QString& procedimento)
{
    // The tests run from strongest to weakest and the first match wins. A process of nature 6 and
    // modality 4 gets 01, 02, 05, 08 and 09, because the modality is not looked at any more.
    if (natureza == QLatin1String("6"))
        return {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("05"), QStringLiteral("08"),
                QStringLiteral("09")};
    // Modality 4 asks for neither 03 nor 04, and it decides before the procedure: with procedure 2
    // the list still has no 03.
    if (modalidade == QLatin1String("4"))
        return {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("05"), QStringLiteral("08")};
    // Procedure 2 is what the query gives for REGISTROPRECO = 'S'. It keeps 03 and drops only 04
    // from the full list below.
    if (procedimento == QLatin1String("2"))
        return {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("05"),
                QStringLiteral("08")};
    // What is left, including a modality or nature that no test above names, must carry the full
    // list of six types.
    return {QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
            QStringLiteral("05"), QStringLiteral("08")};
}

// Record 10: one row per process and phase responsible of its sessions; a
// process whose sessions have none gives one row without type. Rows of
// processes with the same number stay together (PK_CADLIC), so each
// process's completeness is checked once.
QString Sql_Registro_10(int desde)
{
    // The list of accepted codes stands in the join's ON clause, not in the WHERE. Moved to the
    // WHERE, it would drop the sessions without a responsible, and with them the typeless row that
    // lets registro10 check such a process. CADLIC_SESSAO is an inner join, so a process without a
    // session gives no row at all. LPAD turns code 1 into '01', the form in which Tipos_Exigidos
    // lists the types. DISTINCT folds the same person and type repeated over several sessions into
    // one row.
    return QStringLiteral(
               "SELECT DISTINCT CL.NUMERO, CL.PK_CADLIC, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
               "CL.PROCLIC AS NROPROCESSO_KWIM, COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, "
               "COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, ")
           + TModuloGerador::SQL_Codigo_Modalidade()
           + QStringLiteral(" AS CODMODALIDADELICITACAO, "
               "CASE WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END AS NATUREZAPROCEDIMENTO, "
               "CL.ORGAO_TCE AS ORGAORESP, CL.UNIDADE_TCE AS UNIDRESP, "
               "LPAD(CAST(RS.CODIGO_TCE AS VARCHAR(2)), 2, '0') AS TIPORESP, DF.INSMF AS NROCPFRESP "
               "FROM CADLIC CL "
               "JOIN MODLICANO MA ON MA.PK_MODLICANO = CL.FK_MODLICANO "
               "JOIN MODLIC ML ON ML.PK_MODLIC = MA.FK_MODLIC "
               "JOIN CADLICITACAO LICIT ON LICIT.FK_CADLIC = CL.PK_CADLIC "
               "JOIN CADLIC_SESSAO CS ON CS.FK_CADLIC = CL.PK_CADLIC "
               "LEFT JOIN RESPFASELIC RS ON RS.FK_CADLIC_SESSAO = CS.PK_CADLIC_SESSAO "
               "AND RS.CODIGO_TCE IN (1, 2, 3, 4, 5, 8, 9, 10) ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("RS"))
           + QStringLiteral("LEFT JOIN DESFOR DF ON DF.PK_DESFOR = RS.FK_DESFOR ")
           + TModuloGerador::SQL_Da_Base(QStringLiteral("DF"))
           + QStringLiteral("WHERE CL.DATAE IS NOT NULL AND CL.EMPRESA = :EMPRESA AND")
           + TModuloGerador::SQL_Regra_Carona_Desde(desde) + QStringLiteral("AND") + TModuloGerador::SQL_Modalidade_Licitacao()
           + TModuloGerador::SQL_Da_Base({"CL", "MA", "ML", "LICIT", "CS"})
           + QStringLiteral(" ORDER BY CL.NUMERO, CL.PK_CADLIC, TIPORESP, NROCPFRESP");
}

// Record 20: the commission members of every tendering process; the
// submission's list picks the processes.
QString Sql_Registro_20()
{
    // The literal ends in a comma because kComissao goes on with the select list and then brings
    // the FROM and the joins, ending just before the WHERE. No company is bound here, unlike in
    // record 10, so rows of other processes can come back and daRemessa has to filter them. Only
    // the exact text 'Portaria' gives 1; other text and null give 2.
    return QStringLiteral(
               "SELECT DISTINCT CL.NUMERO, CL.PK_CADLIC, CL.NUMLIC, CL.ANO AS EXERCICIOLICITACAO, "
               "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
               "CL.UNIDADE_TCE AS UNIDRESP, CL.PROCLIC AS NROPROCESSO_KWIM, "
               "CASE WHEN CO.PORTARIADECRETO = 'Portaria' THEN 1 ELSE 2 END AS DESCRICAOATONOMEACAO, ")
           + QString::fromUtf8(ResponsaveisLicitacao::kComissao) + QStringLiteral("WHERE")
           + TModuloGerador::SQL_Modalidade_Licitacao()
           + TModuloGerador::SQL_Da_Base({"LICIT", "CL", "MA", "ML", "LC", "CO", "ME"})
           + QStringLiteral(" ORDER BY CL.NUMERO, CL.PK_CADLIC, CPFMEMBROCOMISSAO, CODATRIBUICAO");
}

bool Anulado(const TModuloGerador& dm, const QString& numlic)
{
    // A list that was not created means that nothing is annulled. The number is trimmed before the
    // lookup, so padding in the column does not hide a match.
    return dm.FProcLicAnuladoLista && dm.FProcLicAnuladoLista->contains(numlic.trimmed());
}

// Every required type missing from the process's list.
void Verificar_Tipos(TModuloGerador& dm, const QString& processo, const QString& lista)
{
    // The nature, modality and procedure come from the current row of CdsAux, so the cursor must
    // stand on a row of the process given in `processo`.
    TClientDataSet& cds = dm.CdsAux;
    ResponsaveisLicitacao::Verificar_Tipos(
        dm, processo, lista,
        Tipos_Exigidos(campo(cds, "NATUREZAOBJETO").trimmed(), campo(cds, "CODMODALIDADELICITACAO").trimmed(),
                       campo(cds, "NATUREZAPROCEDIMENTO").trimmed()));
}

// The records of the current row of their selections.
struct Escritor {
    // The writer only borrows the module: the datasets, the line counter and the control marks it
    // changes are those that GeraEDITAL_RESPLIC goes on to read.
    TModuloGerador& dm;
    // Each process's phase types, and the process whose completeness was
    // checked last.
    const QHash<QString, QString> tipos;
    // Being optional, it tells "no process checked yet" from a process whose number is empty. A
    // plain string would start equal to an empty number and skip the check of such a first
    // process.
    std::optional<QString> ultimo;

    // The row's process is in the package and not annulled.
    bool daRemessa(TClientDataSet& cds)
    {
        // The dataset is a parameter because both selections pass through here, and both carry
        // NUMLIC. Marcar_Controle is given no key, so this lookup has to come right before
        // registro10 for the same row.
        const QString numlic = campo(cds, "NUMLIC");
        return dm.Localizar_Controle(numlic, 1) && !Anulado(dm, numlic);
    }
    void registro10();
    void registro20();
};

// Checks the process on its first row and then writes the row if it has a reportable type. The
// caller must have passed the row through daRemessa.
void Escritor::registro10()
{
    TClientDataSet& cds = dm.CdsAux;
    const QString processo = campo(cds, "NROPROCESSO_KWIM").trimmed();
    // The check comes before the type is tested, so a process with only a typeless row is still
    // checked. For a process absent from `tipos`, value() gives an empty list, in which each
    // required type is missing. The rows must come grouped by process: if A, B, A were met, A
    // would be reported twice.
    if (!ultimo || *ultimo != processo) {
        ultimo = processo;
        Verificar_Tipos(dm, processo, tipos.value(processo));
    }
    // A row without type writes nothing and leaves its process unmarked. With nature 2, type 10 is
    // skipped in the same way while type 08 is written; with nature 1 both are written.
    const QString tipo = campo(cds, "TIPORESP").trimmed();
    // Type 10 is reported for works only (object nature 1).
    if (!tipo.isEmpty()
        && (campo(cds, "NATUREZAOBJETO").trimmed() == QLatin1String("1") || tipo != QLatin1String("10"))) {
        const QString exercicio = campo(cds, "EXERCICIOLICITACAO");
        const TModuloGerador::TResponsavelEdital r =
            dm.Responsavel_Edital(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), exercicio, false);
        // The line is formatted before the counter and the mark change, so both speak of a line
        // already handed to the file.
        dm.Gravar_Linha(Formata_Registro(k10(), ResponsaveisLicitacao::Valores10(cds, r)), true);
        ++dm.Contador;
        // The mark is set only after a line is written. A process whose rows are all skipped stays
        // unmarked for the final check on record 10.
        dm.Marcar_Controle();
    }
}

// Writes one member line for the current row of CdsAux2. It sets no control mark, so a process
// that has commission members but no phase responsible still counts as absent from record 10.
void Escritor::registro20()
{
    TClientDataSet& cds = dm.CdsAux2;
    const QString exercicio = campo(cds, "EXERCICIOLICITACAO");
    const TModuloGerador::TResponsavelEdital r =
        dm.Responsavel_Edital(campo(cds, "ORGAORESP"), campo(cds, "UNIDRESP"), exercicio);
    // The member's check returns nothing that is used here: the line is written whatever the check
    // finds.
    ResponsaveisLicitacao::Verificar_Membro(dm, cds);
    dm.Gravar_Linha(Formata_Registro(k20(), ResponsaveisLicitacao::Valores20(cds, r)), true);
    ++dm.Contador;
}

} // namespace RESPLIC_

// Describes the two layouts without touching a dataset or the module, so it can be called when no
// file is being generated.
std::vector<TTabelaRegistro> Escritores::Tabelas_RESPLIC()
{
    return {Descrever(QStringLiteral("RESPLIC"), QStringLiteral("10"), RESPLIC_::k10()),
            Descrever(QStringLiteral("RESPLIC"), QStringLiteral("20"), RESPLIC_::k20())};
}

// Runs the file from opening to closing: package test, both queries, all records 10, then all
// records 20, and last the check of processes left without record 10.
void Escritores::GeraEDITAL_RESPLIC(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    // The counter belongs to the module and is shared with other writers, so it starts again here;
    // its final value decides whether the empty-file line is written.
    dm.Contador = 0;
    // Without package rows for this submission and entity there is nothing to select, so the empty
    // file is closed before any query is run.
    if (!dm.Controle_Tem_Registros_Pacote(dm.Numero_Remessa(), dm.CodEntidade, 1, dm.FAmbienteEdital)) {
        dm.Gravar_Arquivo_Vazio();
        dm.Fechar_Arquivo();
        return;
    }

    // Declared outside the block because the final check needs it after `bases` is gone.
    bool comSelecao = false;
    {
        // This object lives until the block's closing brace, so both queries and both loops run
        // while it exists. Keep the queries inside the block.
        const TModuloGerador::TBasesAnteriores bases(dm);
        dm.Abrir_Consulta(RESPLIC_::Sql_Registro_10(dm.perfil().caronasDesde), dm.CdsAux,
                          {{QStringLiteral("EMPRESA"), Variant(qint64(dm.CodEntidade))}});
        dm.Abrir_Consulta(RESPLIC_::Sql_Registro_20(), dm.CdsAux2);
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
        // Record 10's selection decides for the whole file: when it is empty, the commission rows
        // are not written either.
        comSelecao = !dm.CdsAux.IsEmpty();
        if (comSelecao) {
            // The control must be open before the loops, since daRemessa looks each process up in
            // it and registro10 marks it.
            dm.Abrir_Controle_Edital();
            // The types are gathered over the whole selection first, because the check on a
            // process's first row needs the types of its later rows. The loop below does not call
            // First, so it relies on this call leaving CdsAux on its first row.
            RESPLIC_::Escritor e{dm, ResponsaveisLicitacao::Tipos_Por_Processo(dm.CdsAux), {}};
            while (!dm.CdsAux.Eof()) {
                if (e.daRemessa(dm.CdsAux))
                    e.registro10();
                // It runs for skipped rows too; inside the condition, the first row outside the
                // package would keep the loop from ending.
                dm.Proximo_Registro();
            }
            // The second pass starts only after the first has ended, so the file holds the records
            // 10 of all processes before the first record 20.
            for (dm.CdsAux2.First(); !dm.CdsAux2.Eof(); dm.CdsAux2.Next())
                if (e.daRemessa(dm.CdsAux2))
                    e.registro20();
        }
        // Whatever was met, a file without a line still says it is empty.
        if (dm.Contador < 1)
            dm.Gravar_Arquivo_Vazio();
    }
    dm.CdsAux2.Close();
    dm.Fechar_Arquivo();
    // The marks are complete only now that the loops are over. With an empty selection the control
    // was not opened by this function, so the check is left out.
    if (comSelecao)
        dm.Verificar_Processos_Nao_Gerados(1,
                                           QStringLiteral("PROCESSO NÃO RELACIONADO NO REGISTRO 10 - RESPONSÁVEIS"),
                                           QString::fromUtf8(RESPLIC_::kFases), true);
    // The control is closed last because the check above works on it.
    dm.QControleEdital.Close();
}
