// 5.02 RALIC: the summary of each tender whose notice was published in the
// month and belongs to the month's submission (record 10), its works (11)
// and their addresses (12), with its documents beside the package.
// Unlike 2024: the modality by the process's own text; record 10 without the
// dispute mode (field 18 left empty) and the e-mail, the value written also
// for a confidential budget, BDI, budget month and origin for any nature,
// the number of batches counted for any process; record 11 without the model
// sheet, one per works row (several budget functions give several), numbered
// along the file; record 12 with its municipality; the process's first notice
// of the month.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"

namespace RALIC_2023_ {

using CamposCds::campo;
using namespace ObrasLicitacao;
using V = ObrasLicitacao::TValores;

// A record of the file: its type, the process's body, unit, exercise and
// number of sixteen characters, then `campos`.
TTabela Registro(std::initializer_list<TCampo<V>> campos)
{
    // The six columns every record of the file opens with; subUnidade has no value source and only
    // holds its place, as the fourth column. The order here is the column order of the file, so a
    // column added to this head moves the fields of records 10, 11 and 12 alike.
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Membro<&V::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&V::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::unidade>},
        {.nome = "subUnidade", .tipo = u"ST", .tamanho = 4},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&V::processo>},
    };
    // The record's own fields go after the head, so the first of them is field 7. Counted this
    // way, modoDisputa, the twelfth field given by record 10, is field 18.
    t.insert(t.end(), campos);
    return t;
}

// The reason of a rectification, an annulment, a revocation or a change:
// none for a process of the first registration.
QString Motivo(const V& v)
{
    // This is where the written reason is blanked. Types other than "1" keep it, including the "X"
    // that the SQL gives to a rectified process without a registered type.
    return v.tipoCadastro == QLatin1String("1") ? QString() : v.motivo;
}

// A coordinate as the file writes it: without its sign, a decimal comma.
QString Preparada(const QString& coordenada)
{
    // Works on a copy, since the caller still needs the signed value. "-19.9245" becomes
    // "19,9245"; an empty coordinate stays empty.
    return QString(coordenada).remove(QLatin1Char('-')).replace(QLatin1Char('.'), QLatin1Char(','));
}
// Latitude and Longitude are the value functions of record 12, and registros12 also calls them for
// the range check, so the text tested is the text written.
QString Latitude(const V& v)
{
    return Preparada(v.latitude);
}
QString Longitude(const V& v)
{
    return Preparada(v.longitude);
}

// Record 10: the law, the send date and the confidential budget; the reason
// only for a process that is not of the first registration.
const TTabela& k10()
{
    // Built on the first call and then shared, so it does not depend on the order in which the
    // files are initialised. These are fields 7 to 28, in file order. The reason goes through
    // Motivo instead of straight from the member, which keeps the rule for type "1" beside the
    // layout.
    static const TTabela t = Registro({
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoCadastro>},
        {.nome = "dscMotivo", .tipo = u"ST", .tamanho = 150, .valor = &Motivo},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::lei>},
        {.nome = "codModalidadeLicitacao", .tipo = u"TF", .tamanho = 2, .valor = Membro<&V::modalidade>},
        {.nome = "naturezaProcedimento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::naturezaProcedimento>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&V::edital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicioEdital>},
        {.nome = "dtPublicacaoEditalDO", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::dataPublicacao>},
        {.nome = "dtEnvio", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::dataEnvio>},
        {.nome = "link", .tipo = u"ST", .tamanho = 200, .valor = Membro<&V::link>},
        {.nome = "tipoLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoLicitacao>},
        {.nome = "modoDisputa", .tipo = u"ST", .tamanho = 1},
        {.nome = "naturezaObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&V::objeto>},
        {.nome = "regimeExecucaoObras", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::regime>},
        {.nome = "orcamentoSigiloso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::orcamentoSigiloso>},
        {.nome = "vlContratacao", .tipo = u"VL", .tamanho = 14, .valor = Membro<&V::valor>},
        {.nome = "bdi", .tipo = u"VL", .tamanho = 5, .valor = Membro<&V::bdi>},
        {.nome = "mesExercicioRefOrc", .tipo = u"ST", .tamanho = 6, .valor = Membro<&V::mesReferencia>},
        {.nome = "origemRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::origem>},
        {.nome = "dscOrigemRecurso", .tipo = u"ST", .tamanho = 150, .valor = Membro<&V::descricaoOrigem>},
        {.nome = "qtdLotes", .tipo = u"ST", .tamanho = 3, .valor = Membro<&V::lotes>},
    });
    return t;
}

// Record 11: one work of the process, fields 7 to 17. Its nroObra is the running number given by
// GeraEDITAL_RALIC, and record 12 repeats that number, which is what ties an address to its work.
const TTabela& k11()
{
    static const TTabela t = Registro({
        {.nome = "nroObra", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::obra>},
        {.nome = "classeObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::classe>},
        {.nome = "tipoAtividadeObra", .tipo = u"ST", .tamanho = 2, .valor = Membro<&V::atividadeObra>},
        {.nome = "tipoAtividadeServico", .tipo = u"ST", .tamanho = 2, .valor = Membro<&V::atividadeServico>},
        {.nome = "dscAtividadeServico", .tipo = u"ST", .tamanho = 150, .valor = Membro<&V::descricaoServico>},
        {.nome = "tipoAtividadeServEspecializado", .tipo = u"ST", .tamanho = 2,
         .valor = Membro<&V::atividadeEspecializada>},
        {.nome = "dscAtividadeServEspecializado", .tipo = u"ST", .tamanho = 150,
         .valor = Membro<&V::descricaoEspecializada>},
        {.nome = "codFuncao", .tipo = u"ST", .tamanho = 2, .valor = Membro<&V::funcao>},
        {.nome = "codSubFuncao", .tipo = u"ST", .tamanho = 3, .valor = Membro<&V::subFuncao>},
        {.nome = "codBemPublico", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::bemPublico>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::lote>},
    });
    return t;
}

// Record 12: the district always empty, the municipality of 50 characters,
// the coordinates without their sign and with a decimal comma.
const TTabela& k12()
{
    // distrito has no value source but must stay in the list: without it municipio and the fields
    // after it would each move one column to the left.
    static const TTabela t = Registro({
        {.nome = "nroObra", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::obra>},
        {.nome = "logradouro", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::logradouro>},
        {.nome = "numero", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::numero>},
        {.nome = "bairro", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::bairro>},
        {.nome = "distrito", .tipo = u"ST", .tamanho = 100},
        {.nome = "municipio", .tipo = u"ST", .tamanho = 50, .valor = Membro<&V::municipio>},
        {.nome = "cep", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::cep>},
        {.nome = "latitude", .tipo = u"ST", .tamanho = 9, .valor = &Latitude},
        {.nome = "longitude", .tipo = u"ST", .tamanho = 9, .valor = &Longitude},
        {.nome = "codBemPublico", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::bemPublico>},
        {.nome = "nroLote", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::lote>},
    });
    return t;
}

// Describes the layouts through the same functions that format the lines, so a change to k10, k11
// or k12 reaches both the description and the file.
std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<V>(QStringLiteral("RALIC"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()}});
}

} // namespace RALIC_2023_

// Builds the query of the tenders, one row per NUMLIC. An inner query gathers each process with
// its notice, works and contracts, and an outer one folds the repeated rows. The text carries the
// parameters EMPRESA, INICIO and FIM, which the caller must bind. With apenasObras only the object
// natures 1 and 7 remain; a process without a nature counts as 2 and is left out.
QString TdmGera2023::GeraEDITAL_RALIC_Sql(bool apenasObras)
{
    // Correlated with the process through CL, so this condition fits only where that alias is
    // visible. It serves the subquery that picks the lowest CODPUBL of the month's notices: with
    // notices 4 and 7 in the month, the join keeps 4.
    const QString noMes = QStringLiteral("P.FK_CADLIC = CL.PK_CADLIC AND P.EDITAL = 'S' "
                                         "AND P.DTPUB BETWEEN :INICIO AND :FIM ")
                          + SQL_Da_Base(QStringLiteral("P"));
    // Several columns depend on the order of their cases. TIPOCADASTRO takes the registered type
    // only when the rectification is not earlier than the notice: notice on the 10th and
    // rectification on the 12th gives the type, or X if it is blank; rectification on the 5th, or
    // no date, gives 1. ORIGEMRECURSO tests the pairs first, so own plus federal gives 5 rather
    // than 1, and a process without a contract falls to 9. QTDLOTES turns a count of zero into 1.
    // MESEXERREFERENCIA uses the latest released budget: March 2023 becomes 032023.
    const QString processos =
        QStringLiteral(
            "SELECT DISTINCT CL.NUMLIC, PUB.CODPUBL, PUB.NROPUBL, PUB.DTPUB, CL.DTRETIF, "
            "CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= PUB.DTPUB "
            "THEN COALESCE(NULLIF(SUBSTRING(TRIM(CL.TIPOCADASTRO_TCE) FROM 1 FOR 1), ''), 'X') ELSE '1' END "
            "AS TIPOCADASTRO, CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
            "EXTRACT(YEAR FROM CL.DTHOM) AS EXERCICIOHOMOLOGACAO, "
            "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
            "CL.UNIDADE_TCE AS UNIDRESP, CL.MOTIVO AS MOTIVOANULA, "
            "CASE WHEN (SELECT N.NUMERO FROM PEGA_NUMERO(CL.ARTIGO_INCISO) N) LIKE '%14133%' THEN '1' ELSE '2' END "
            "AS LEILICITACAO, ")
        + SQL_Codigo_Modalidade_Licitacao()
        + QStringLiteral(
            " AS CODMODALIDADELICITACAO, CL.NUMPRO AS NROEDITAL, CL.ANOMOD AS EXERCICIOEDITAL, "
            "CASE WHEN CL.CHAMADAPUB = 'S' THEN '3' WHEN CL.REGISTROPRECO = 'S' THEN '2' ELSE '1' END "
            "AS NATUREZAPROCEDIMENTO, PUB.DTPUB AS DTPUBLICACAOEDITALDO, "
            "CASE WHEN CL.DISCR7 LIKE '%MAIOR PRECO%' THEN '4' WHEN CL.DISCR7 LIKE '%TECNICA E PRECO%' THEN '3' "
            "WHEN CL.DISCR7 LIKE '%MELHOR TECNICA%' THEN '2' ELSE '1' END AS TIPOLICITACAO, "
            "COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, CL.DISCR AS OBJETO, "
            "CASE SUBSTRING(TRIM(OB.REG_EXEC) FROM 1 FOR 2) WHEN '02' THEN '1' WHEN '03' THEN '2' WHEN '05' THEN '3' "
            "WHEN '04' THEN '4' WHEN '01' THEN '5' END AS REGIMEEXECUCAOOBRAS, "
            "CL.VALOR, OB.PERC_BDI AS BDI, "
            "(SELECT FIRST 1 LPAD(CAST(EXTRACT(MONTH FROM O.DTORC) AS VARCHAR(2)), 2, '0') "
            "|| CAST(EXTRACT(YEAR FROM O.DTORC) AS VARCHAR(4)) FROM CADORC O WHERE O.NUMLIC = CL.NUMLIC "
            "AND O.LIBERADO_TELA = 'L' AND O.DB = CL.DB ORDER BY O.DTORC DESC) AS MESEXERREFERENCIA, "
            "CASE WHEN CT.PROPRIO = 'S' AND CT.ESTADUAL = 'S' THEN '4' "
            "WHEN CT.PROPRIO = 'S' AND CT.FEDERAL = 'S' THEN '5' WHEN CT.PROPRIO = 'S' THEN '1' "
            "WHEN CT.ESTADUAL = 'S' THEN '2' WHEN CT.FEDERAL = 'S' THEN '3' ELSE '9' END AS ORIGEMRECURSO, "
            "CAST(COALESCE(NULLIF((SELECT COUNT(*) FROM CADLOTELIC L WHERE L.FK_CADLIC = CL.PK_CADLIC "
            "AND L.DB = CL.DB), 0), 1) AS VARCHAR(3)) AS QTDLOTES, "
            "CL.DTENV, CASE WHEN CL.ORCAMENTO_SIGILOSO = 'S' THEN '2' ELSE '1' END AS ORCAMENTO_SIGILOSO")
        + QLatin1String(RALIC_2023_::kProcesso)
        + QStringLiteral("LEFT JOIN CONTRATOS CT ON CT.FK_CADLICITACAO = C.PK_CADLICITACAO AND CT.DB = CL.DB "
                         "JOIN PUBLICLIC PUB ON PUB.FK_CADLIC = CL.PK_CADLIC AND PUB.EDITAL = 'S' "
                         "AND PUB.CODPUBL = (SELECT MIN(P.CODPUBL) FROM PUBLICLIC P WHERE ")
        + noMes + QStringLiteral(") ") + SQL_Da_Base(QStringLiteral("PUB"))
        + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC AND OB.DB = CL.DB "
                         "WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND")
        + SQL_Modalidades_Licitacao()
        + QStringLiteral("AND PUB.DTPUB BETWEEN :INICIO AND :FIM AND COALESCE(CL.CARONA, 'N') = 'N' ")
        + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') IN ('1', '7') ") : QString())
        + SQL_Da_Base({"CL", "C"});
    // A process joined to several works, budgets or contracts comes once.
    QString colunas;
    // A column added to the inner query reaches the caller only if it is listed here too. The
    // minimum is taken column by column and skips nulls: contracts with origins 1 and 3 give 1,
    // and a work without BDI does not hide the BDI of another. The values of one row may therefore
    // come from different works or contracts.
    for (const char* c :
         {"CODPUBL", "NROPUBL", "DTPUB", "DTRETIF", "TIPOCADASTRO", "NROPROCESSO_KWIM", "EXERCICIOLICITACAO",
          "EXERCICIOHOMOLOGACAO", "NROPROCESSOLICITATORIO", "ORGAORESP", "UNIDRESP", "MOTIVOANULA", "LEILICITACAO",
          "CODMODALIDADELICITACAO", "NROEDITAL", "EXERCICIOEDITAL", "NATUREZAPROCEDIMENTO", "DTPUBLICACAOEDITALDO",
          "TIPOLICITACAO", "NATUREZAOBJETO", "OBJETO", "REGIMEEXECUCAOOBRAS", "VALOR", "BDI", "MESEXERREFERENCIA",
          "ORIGEMRECURSO", "QTDLOTES", "DTENV", "ORCAMENTO_SIGILOSO"})
        colunas += QStringLiteral(", MIN(X.%1) AS %1").arg(QLatin1String(c));
    // NUMLIC is the grouping key and the last sort key, so processes with equal number and date
    // still come out in a fixed order, which also fixes the numbering of the works.
    return QStringLiteral("SELECT X.NUMLIC") + colunas + QStringLiteral(" FROM (") + processos
           + QStringLiteral(") X GROUP BY X.NUMLIC ORDER BY MIN(X.NROPROCESSOLICITATORIO), MIN(X.DTPUB), X.NUMLIC");
}

// Writes the file in one pass over the processes. Three queries are opened first: CdsAux with the
// processes, CdsAux3 with the works and CdsAux4 with the addresses. Each process of the submission
// gives its record 10, then its documents, then, if it is a work, each record 11 followed by its
// records 12. Missing data is logged and the record is still written.
void TdmGera2023::GeraEDITAL_RALIC()
{
    using namespace RALIC_2023_;
    if (!Abrir_Arquivo_Edital())
        return;
    // Nothing below names this object: it is held for its scope, built before the queries run and
    // destroyed when the method returns.
    const TBasesAnteriores bases(*this);
    Contador = 0;
    // Handed by reference to the document export, which remembers the last NUMLIC in it and skips
    // a process equal to the one before.
    QString ultimoDocumento;
    // The period is kept as text, so "01.03.2023" is parsed to the date 1 March 2023 and bound as
    // a date, not as a string.
    const auto data = [](const QString& texto) { return Variant(QDate::fromString(texto, QStringLiteral("dd.MM.yyyy"))); };
    // The same three values go to the control step and to the three queries, so their SQL must
    // keep these parameter names.
    const TValores valores{{QStringLiteral("EMPRESA"), Variant(qint64(CodEntidade))},
                           {QStringLiteral("INICIO"), data(DataINI)},
                           {QStringLiteral("FIM"), data(DataFIM)}};
    // Built once and used twice: the control step and the main query work from the same selection
    // of processes.
    const QString sql = GeraEDITAL_RALIC_Sql(ApenasObras);
    GeraEDITAL_ControleEdital(QStringLiteral("RALIC"), sql, valores);

    Abrir_Consulta(sql, CdsAux, valores);
    Abrir_Consulta(Obras(ApenasObras), CdsAux3, valores);
    // The two forms of the address query are joined by UNION, which drops rows that are equal in
    // both. ORDER BY names the columns by position, so a change in the column order of Enderecos
    // also changes this sort.
    Abrir_Consulta(Enderecos(ApenasObras, false) + QStringLiteral(" UNION ") + Enderecos(ApenasObras, true)
                       + QStringLiteral(" ORDER BY 7, 1, 3, 10, 11"),
                   CdsAux4, valores);
    // Without a client register both texts stay empty, and the coordinate check below receives
    // them empty.
    const bool cliente = DM && DM->CadCli;
    const QString ibge = cliente ? DM->CadCli->Cidade_IBGE().trimmed() : QString();
    const QString cidade = cliente ? DM->CadCli->CIDADE() : QString();
    // The range checks keep their connections to the file's end.
    std::shared_ptr<void> verificacoes;
    Atualizar_Progresso(tela.progParcial, -99, CdsAux.RecordCount(), false);

    // Only records the message: caption, problem and where to fill in the data. It does not stop
    // the process, so the code after each call must cope with the blank value.
    const auto erro = [this](const QString& c, const QString& d, const QString& r) { Gravar_Log({c, d, r, false}); };
    const QString tribunal = QStringLiteral("INFORMAR EM COMPRAS >> CAD. LICITAÇÃO >> TRIBUNAL DE CONTAS");
    // The works of the file, numbered along it.
    int numeroObra = 0;

    // Record 12 of each address of the work of the record 11 just written.
    const auto registros12 = [&](const TProcesso& p, const QString& seqObra, const QString& lote,
                                 const QString& numeroObra, const QString& obra) {
        // Walks CdsAux4 while registros11 is still walking CdsAux3. The two datasets are separate,
        // so the inner walk does not move the outer one. A return inside the function skips just
        // the current address.
        Linhas(CdsAux4, "NUMLIC", p.numlic, [&] {
            TClientDataSet& cds = CdsAux4;
            // An address belongs to the record 11 only if both work and lot agree. For work 5 in
            // lot 2, an address of work 5 in lot 1 is passed over here and comes under the record
            // 11 of lot 1. The lot is compared untrimmed on both sides.
            if (campo(cds, "SEQOBRA").trimmed() != seqObra || campo(cds, "NROLOTE") != lote)
                return;
            const QString naoInformado = QStringLiteral("NÃO INFORMADO. OBRA NÚMERO: ") + obra;
            // Two numbers of the work are in play: numeroObra, which here hides the outer counter,
            // is the running number as text and goes into the record; obra is the registered
            // number, by which the user finds the work in the messages.
            const V v = Valores_Endereco(p, cds, numeroObra);
            // A lot number is demanded unless the process has exactly one lot: quantity "3" with a
            // blank lot is logged, quantity "1" is not.
            if (p.qtdLotes.trimmed() != QLatin1String("1") && campo(cds, "NROLOTE").trimmed().isEmpty())
                erro(QStringLiteral("(12) NÚMERO DO LOTE"), naoInformado, QString());
            if (v.logradouro.trimmed().isEmpty())
                erro(QStringLiteral("(12) LOGRADOURO"), naoInformado, Campo_Obra("ABA DADOS", "LOCALIZAÇÃO DA OBRA"));
            if (v.cep.isEmpty())
                erro(QStringLiteral("(12) CEP"), naoInformado, Campo_Obra("ABA DADOS", "CEP"));
            // The file drops the sign: the range is tested with it back.
            for (const bool ehLatitude : {true, false})
                Verificar_Coordenada_Obra(ehLatitude ? Latitude(v) : Longitude(v), ehLatitude, true, ibge, cidade, obra,
                                          Campo_Obra("LOCALIZAÇÃO DA OBRA NA ABA DADOS OU EM DADOS ADICIONAIS",
                                                     ehLatitude ? "LATITUDE INICIAL" : "LONGITUDE INICIAL"),
                                          verificacoes);
            if (v.bemPublico.trimmed().isEmpty())
                erro(QStringLiteral("(12) CÓDIGO DO BEM PÚBLICO"), naoInformado, Campo_Obra("ABA TCE", "BEM PÚBLICO"));
            Gravar_Linha(Formata_Registro(k12(), v));
            ++Contador;
        });
    };

    // Records 11, each followed by the addresses of its work.
    const auto registros11 = [&](const TProcesso& p) {
        // Runs once per works row of the process, so a work with two budget functions gives two
        // records 11 with two numbers, each followed by its own addresses.
        Linhas(CdsAux3, "NUMLIC", p.numlic, [&] {
            TClientDataSet& cds = CdsAux3;
            // Trimmed because registros12 compares it with the trimmed column of the addresses.
            // When it is blank there is no key to look them up by, and the record 11 stands alone.
            const QString seqObra = campo(cds, "SEQOBRA").trimmed();
            const QString lote = campo(cds, "NROLOTE");
            // Counted before the checks, so the first work is 1 and a logged work still uses up
            // its number. It is not reset between processes: after a process with two works, the
            // next one starts at 3.
            ++numeroObra;
            const QString obra = campo(cds, "NUMOBRA");
            const QString naoInformado = QStringLiteral("NÃO INFORMADO. OBRA NÚMERO: ") + obra;
            if (p.qtdLotes.trimmed() != QLatin1String("1") && campo(cds, "NROLOTE").trimmed().isEmpty())
                erro(QStringLiteral("(11) NÚMERO DO LOTE"), naoInformado, QString());
            Verificar_Obra_Edital(cds);
            const QString numero = QString::number(numeroObra);
            // Must be written before registros12 is called, since the records 12 follow the work
            // they belong to and carry the same number.
            Gravar_Linha(Formata_Registro(k11(), Valores_Obra(p, cds, numero)));
            ++Contador;
            // Every work has its addresses after its own record 11, not only
            // the process's last one.
            if (!seqObra.isEmpty())
                registros12(p, seqObra, lote, numero, obra);
        });
    };

    // The loop header does not advance; Proximo_Registro at the end of the body does, for skipped
    // processes too. A continue placed in the body would stay on the same row for good.
    for (CdsAux.First(); !CdsAux.Eof();) {
        // Tests the current row of CdsAux. A process outside the submission leaves no record,
        // document or message from this body, and uses up no work number.
        if (GeraEDITAL_Na_Remessa()) {
            TClientDataSet& cds = CdsAux;
            TProcesso p;
            p.numlic = campo(cds, "NUMLIC");
            p.exercicio = campo(cds, "EXERCICIOLICITACAO");
            p.numero = campo(cds, "NROPROCESSOLICITATORIO");
            p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
            p.qtdLotes = campo(cds, "QTDLOTES");
            // Body and unit come from this result rather than directly from the query's columns.
            // They go into the head of records 10, 11 and 12 and into the names of the documents,
            // so they must be set before any of those is produced.
            const TResponsavelEdital r = GeraEDITAL_Responsavel(cds);
            p.orgao = r.orgao;
            p.unidade = r.unidade;
            const QString tipo = campo(cds, "TIPOCADASTRO").trimmed();
            // Serves only the check below; the reason in the record is blanked separately by
            // Motivo.
            const QString motivo = tipo == QLatin1String("1") ? QString() : campo(cds, "MOTIVOANULA");
            const QString natureza = campo(cds, "NATUREZAOBJETO").trimmed();
            const bool obra = natureza == QLatin1String("1");
            // Natures 1 and 7 both need an execution regime, but only nature 1 goes on to records
            // 11 and 12.
            const bool obraOuServico = obra || natureza == QLatin1String("7");
            // Blanked for the other natures, so a regime found through a linked work does not
            // reach the record of a process that is neither a work nor an engineering service.
            const QString regime = obraOuServico ? campo(cds, "REGIMEEXECUCAOOBRAS") : QString();
            const QString origem = campo(cds, "ORIGEMRECURSO").trimmed();
            const QString nro = QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + p.processoKwim;

            // X is the mark set by the SQL for a rectification on or after the notice without a
            // registered type. Such a process also passes the next test, so with a blank reason it
            // logs two messages.
            if (tipo == QLatin1String("X"))
                erro(QStringLiteral("(10) TIPO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO"), nro, tribunal);
            if (tipo != QLatin1String("1") && motivo.trimmed().isEmpty())
                erro(QStringLiteral("(10) MOTIVO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO"), nro, tribunal);
            // The regime is read from the linked work, so it is blank both when the work lacks it
            // and when no work is linked; the message names both causes.
            if (obraOuServico && regime.trimmed().isEmpty())
                erro(QStringLiteral("(10) REGIME DE EXECUÇÃO PARA OBRAS E SERVIÇOS DE ENGENHARIA"),
                     QStringLiteral("NÃO INFORMADO OU O PROCESSO NÃO FOI VINCULADO A UMA OBRA. PROCESSO NRO: ")
                         + p.processoKwim,
                     QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE "
                                    "OBRAS"));
            // One link serves the whole file, so a blank one is logged again for each process of
            // the submission.
            if (linkEdital.trimmed().isEmpty())
                erro(QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), QStringLiteral("NÃO INFORMADO."),
                     QStringLiteral("INFORMAR EM MÓDULO VORTA >> GERADOR CSV >> ABA PARÂMETROS"));
            if (p.qtdLotes.trimmed().isEmpty())
                erro(QStringLiteral("(10) QUANTIDADE DE LOTES"), QStringLiteral("NÃO INFORMADO."), QString());

            // Only origin 9 carries a description; the others are told by their code alone.
            const QString descricaoOrigem =
                origem == QLatin1String("9") ? QStringLiteral("Outras origens de recurso") : QString();
            const TRegistro10 r10{p, cds, tipo, natureza, regime, origem, descricaoOrigem};
            // The values common to the record come first; the law, the send date and the
            // confidential budget are filled in afterwards, because this assignment would
            // overwrite them.
            V v = Valores10(r10, linkEdital);
            v.lei = campo(cds, "LEILICITACAO");
            v.dataEnvio = CamposCds::digitosData(cds, "DTENV");
            v.orcamentoSigiloso = campo(cds, "ORCAMENTO_SIGILOSO");
            Gravar_Linha(Formata_Registro(k10(), v));
            // The values are positional and must follow the order of TDocumentosEdital. The empty
            // seventh one is the process type, which only the waivers' file names use. The type
            // and the rectification date choose the documents: "3" sends the annulment term alone,
            // "5" the notice dated on that day, and the rest the plain notice.
            GeraEDITAL_RALIC_Documentos({p.numlic, natureza, p.orgao, p.unidade, p.exercicio, p.numero, QString(),
                                         p.processoKwim, campo(cds, "TIPOCADASTRO"),
                                         cds.FieldByName(QStringLiteral("DTRETIF")).AsDate()},
                                        ultimoDocumento);
            // Comes after the record 10, which has to precede the works of its process.
            if (obra)
                registros11(p);
            // Counts the record 10, as the functions above count theirs: one work with two
            // addresses brings the total to 4.
            ++Contador;
        }
        Proximo_Registro();
    }
    // Zero means that no process was selected or that none belonged to the submission; the file is
    // then written as an empty one instead of being left without content.
    if (Contador < 1)
        Gravar_Arquivo_Vazio();
    CdsAux3.Close();
    CdsAux4.Close();
    Fechar_Arquivo();
}
