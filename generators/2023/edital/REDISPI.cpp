// 5.03 REDISPI: the waivers and unenforceabilities whose notice was published
// in the month (10), the works of a works waiver (11), each followed by its
// addresses (12), and their documents beside the package. The rows of
// GAVRO_CONTROLE_EDITAL under 'REDISPI' decide which submission of the month
// carries a publication.
// Unlike 2024: the modality and the kind of process by the process's own
// text; the year of ratification from its date; records 10 and 11 without
// the e-mail and the model sheet; the regime and BDI written for any nature
// and a missing value or BDI as 0,00; record 12's municipality from its row;
// the checks' advice without the process number; the process's first notice
// of the month.
#include "generators/2023/Registros2023.h"
#include "generators/2023/TdmGera2023.h"

#include "core/Funcoes.h"
#include "core/FuncoesTexto.h"
#include "core/TCadCli.h"
#include "core/TDM.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/REDISPI/ObrasDispensa.h"

#include <QDate>
#include <algorithm>
#include <memory>

namespace REDISPI_2023_ {

using CamposCds::campo;

using ObrasDispensa::TTabela;
using V = ObrasDispensa::TValores;

// A record of the file: its type, the process's body, unit, exercise and
// number of sixteen characters, then `campos`.
TTabela Registro(std::initializer_list<TCampo<V>> campos)
{
    // Field order here is the record's layout, so these six must stay first. subUnidade has no
    // member bound to it but keeps its place of 4 characters; dropping the entry would shift every
    // later field.
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Membro<&V::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&V::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::unidade>},
        {.nome = "subUnidade", .tipo = u"ST", .tamanho = 4},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&V::processo>},
    };
    // The record's own fields go after the shared ones, and they are copied into t, so the
    // temporary list given by the caller need not outlive the call.
    t.insert(t.end(), campos);
    return t;
}

// The reason of a rectification, an annulment, a revocation or a change:
// none for a process of the first registration.
QString Motivo(const V& v)
{
    // The stored reason is held back for "1" even when the process has one: type "1" with a reason
    // gives an empty field, while "2" or "X" gives the reason as it stands.
    return v.tipoCadastro == QLatin1String("1") ? QString() : v.motivo;
}

// Record 10: the reason only for a process that is not of the first
// registration.
const TTabela& k10()
{
    // Built on the first call and kept for the life of the program. Tabelas takes its address and
    // registro10 formats with it, so it must not become a local. dscMotivo goes through a function
    // instead of a member because its value depends on two members, the type of registration and
    // the reason.
    static const TTabela t = Registro({
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoProcesso>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoCadastro>},
        {.nome = "dscMotivo", .tipo = u"ST", .tamanho = 150, .valor = &Motivo},
        {.nome = "leiLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::lei>},
        {.nome = "dtAbertura", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::dataAbertura>},
        {.nome = "naturezaObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&V::objeto>},
        {.nome = "regimeExecucaoObras", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::regime>},
        {.nome = "justificativa", .tipo = u"ST", .tamanho = 250, .valor = Membro<&V::justificativa>},
        {.nome = "razao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&V::razao>},
        {.nome = "vlRecurso", .tipo = u"VL", .tamanho = 14, .valor = Membro<&V::valor>},
        {.nome = "bdi", .tipo = u"VL", .tamanho = 5, .valor = Membro<&V::bdi>},
        {.nome = "link", .tipo = u"ST", .tamanho = 200, .valor = Membro<&V::link>},
    });
    return t;
}

// Record 11: one works of the process, tied to its record 10 by the common opening fields and told
// apart from its sisters by nroObra.
const TTabela& k11()
{
    // The two kinds of service, plain and specialised, each have a code of 2 characters and a
    // description of 150. The pairs are alike in type and width, so a swap of their members would
    // compile and still fill the wrong fields.
    static const TTabela t = Registro({
        {.nome = "nroObra", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::obra>},
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoProcesso>},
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
    });
    return t;
}

// Record 12: the municipality of 100 characters, the coordinates as stored.
const TTabela& k12()
{
    // The common fields and nroObra repeat those of record 11, which is how an address finds its
    // works; codBemPublico is also read from the same member as there.
    static const TTabela t = Registro({
        {.nome = "nroObra", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::obra>},
        {.nome = "logradouro", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::logradouro>},
        {.nome = "numero", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::numero>},
        {.nome = "bairro", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::bairro>},
        {.nome = "distrito", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::distrito>},
        {.nome = "municipio", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::municipio>},
        {.nome = "cep", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::cep>},
        {.nome = "latitude", .tipo = u"ST", .tamanho = 9, .valor = Membro<&V::latitude>},
        {.nome = "longitude", .tipo = u"ST", .tamanho = 9, .valor = Membro<&V::longitude>},
        {.nome = "codBemPublico", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::bemPublico>},
    });
    return t;
}

// The three layouts keyed by record type. They are the very tables the lines are written with, so
// a field changed in k10, k11 or k12 changes the description along with the output.
std::vector<TTabelaRegistro> Tabelas()
{
    // Pointers to the tables are handed over, which holds only because each one is a function's
    // static. The file name is spelled here apart from kArquivo, so the two have to change
    // together.
    return Descrever<V>(QStringLiteral("REDISPI"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()}});
}

// Passed to the submission control as the name its rows are kept under; another spelling would
// look for other rows.
const char* const kArquivo = "REDISPI";

// Gives a piece of SQL, not a value: the query places it just before "AS TIPOPROCESSO".
QString Tipo_Processo()
{
    return ObrasDispensa::SQL_Tipo_Processo();
}

// The process's columns, each taken once per process (they agree on every
// row of one process but for the contract's regime and the works' BDI).
const char* const kColunas[] = {"CODPUBL", "NROPUBL", "DTPUB", "DTRETIF", "TIPOCADASTRO", "NROPROCESSO_KWIM",
                                "EXERCICIOLICITACAO", "EXERCICIOHOMOLOGACAO", "NROPROCESSOLICITATORIO",
                                "ORGAORESP", "UNIDRESP", "MOTIVOANULA", "TIPOPROCESSO", "DTABERTURA",
                                "NATUREZAOBJETO", "OBJETO", "JUSTIFICATIVA", "RAZAO", "REGIMEEXECUCAOOBRAS",
                                "VALOR", "BDI", "LEI_LICITACAO"};

// One process sent, as record 10 left it for its documents and works.
struct Processo {
    // Copies of the row's text, so that the documents and the works can be written without reading
    // the cursor again.
    QString numlic, processoKwim, exercicio, nroProcesso, tipoProcesso, naturezaObjeto, tipoCadastro;
    QDate dtRetif;
    TModuloGerador::TResponsavelEdital r;
};

// Holds what outlasts a single process: the module that writes and logs, and the writer of records
// 11 and 12, which is set up once per file.
struct Escritor {
    TdmGera2023& dm;
    // The works records of the file.
    ObrasDispensa::TEscritorObras obras;

    Processo registro10(TClientDataSet& cds);
};

// Reads the current row, logs what is missing, writes record 10 and returns what the later steps
// need. The checks do not stop the record: a process without justification is logged and still
// written.
Processo Escritor::registro10(TClientDataSet& cds)
{
    Processo p;
    p.numlic = campo(cds, "NUMLIC").trimmed();
    p.processoKwim = campo(cds, "NROPROCESSO_KWIM");
    p.exercicio = campo(cds, "EXERCICIOLICITACAO");
    p.nroProcesso = campo(cds, "NROPROCESSOLICITATORIO");
    // The codes are trimmed because they are compared with one-character literals; a value padded
    // to "1 " would not equal "1".
    p.tipoProcesso = campo(cds, "TIPOPROCESSO").trimmed();
    p.naturezaObjeto = campo(cds, "NATUREZAOBJETO").trimmed();
    p.tipoCadastro = campo(cds, "TIPOCADASTRO").trimmed();
    p.dtRetif = cds.FieldByName(QStringLiteral("DTRETIF")).AsDate();
    // Body and unit are worked out once and reused by record 10, the documents and the works, so
    // that all of them name the same ones.
    p.r = dm.GeraEDITAL_Responsavel(cds);
    const QString motivo = p.tipoCadastro == QLatin1String("1") ? QString() : campo(cds, "MOTIVOANULA");
    const QString justificativa = campo(cds, "JUSTIFICATIVA");
    const QString razao = campo(cds, "RAZAO");

    const QString processo = p.processoKwim;
    // The captions come as plain literals with accented letters, hence the conversion from UTF-8.
    const auto erro = [&](const char* legenda, const QString& descricao, const QString& resolver) {
        dm.Gravar_Log({QString::fromUtf8(legenda), descricao, resolver, false});
    };
    const QString tribunal = QStringLiteral("INFORMAR EM COMPRAS >> CAD. LICITAÇÃO >> TRIBUNAL DE CONTAS");
    const QString aba = QStringLiteral("INFORMAR EM MÓDULO COMPRAS >> CAD. LICITAÇÃO >> ABA TRIBUNAL DE CONTAS");
    // The query gives "X" when a rectification counts but its type is blank. Such a process also
    // has to have a reason, so with both missing it logs two messages.
    if (p.tipoCadastro == QLatin1String("X"))
        erro("(10) TIPO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO",
             QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + processo, tribunal);
    if (p.tipoCadastro != QLatin1String("1") && motivo.trimmed().isEmpty())
        erro("(10) MOTIVO - RETIFICAÇÃO/ANULAÇÃO/REVOGAÇÃO/MODIFICAÇÃO",
             QStringLiteral("NÃO INFORMADO. PROCESSO NRO: ") + processo, tribunal);
    if (justificativa.trimmed().isEmpty())
        erro("(10) JUSTIFICATIVA DA DISPENSA/INEXIGIBILIDADE", QStringLiteral("NÃO INFORMADO."), aba);
    if (razao.trimmed().isEmpty())
        erro("(10) RAZÃO DA DISPENSA/INEXIGIBILIDADE", QStringLiteral("NÃO INFORMADO."), aba);
    // The link belongs to the whole run and not to a process, so when it is empty this message is
    // logged again for each process sent.
    if (dm.linkEdital.trimmed().isEmpty())
        erro("(10) LINK DOS DOCUMENTOS DA DISPENSA/INEXIGIBILIDADE", QStringLiteral("NÃO INFORMADO."),
             QStringLiteral("INFORMAR EM MÓDULO VORTA >> GERADOR CSV >> ABA PARÂMETROS"));

    dm.Gravar_Linha(Formata_Registro(k10(), ObrasDispensa::Valores10(cds, p.r, dm.linkEdital)), true);
    return p;
}

// The month's values for the query, less MES: the query text takes its period from INICIO and FIM
// and names no MES.
TModuloGerador::TValores Valores(const TdmGera2023& dm)
{
    TModuloGerador::TValores v = dm.Valores_Licitacoes_Mes();
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& par) { return par.first == QLatin1String("MES"); }),
            v.end());
    return v;
}

} // namespace REDISPI_2023_

// The inner query gives a row for each combination of process, contract and works; the outer one
// folds them to one row per NUMLIC. `extra` is appended to the WHERE, so it must be empty or begin
// with AND.
QString TdmGera2023::GeraEDITAL_REDISPI_Sql(const QString& extra)
{
    using namespace REDISPI_2023_;
    // A rectification counts only from the publication date on. Published on 10 March and
    // rectified on the 15th with type "2", the process gets "2"; rectified on the 5th, or with no
    // date, it gets "1". Contracts and works are left joins, so a process without them is still
    // sent, with regime and BDI null.
    const QString interna =
        QStringLiteral("SELECT DISTINCT CL.NUMLIC, PUB.CODPUBL, PUB.NROPUBL, PUB.DTPUB, CL.DTRETIF, "
                       "CASE WHEN CL.HOUVE_RETIF = 'S' AND CL.DTRETIF >= PUB.DTPUB "
                       "THEN COALESCE(NULLIF(SUBSTRING(COALESCE(CL.TIPOCADASTRO_TCE, '') FROM 1 FOR 1), ''), 'X') "
                       "ELSE '1' END AS TIPOCADASTRO, "
                       "CL.PROCLIC AS NROPROCESSO_KWIM, CL.ANO AS EXERCICIOLICITACAO, "
                       "CAST(EXTRACT(YEAR FROM CL.DTHOM) AS VARCHAR(4)) AS EXERCICIOHOMOLOGACAO, "
                       "COALESCE(CL.CODTCE, CL.NUMERO) AS NROPROCESSOLICITATORIO, CL.ORGAO_TCE AS ORGAORESP, "
                       "CL.UNIDADE_TCE AS UNIDRESP, CL.MOTIVO AS MOTIVOANULA, ")
        + Tipo_Processo()
        + QStringLiteral(
            " AS TIPOPROCESSO, CL.DATAE AS DTABERTURA, COALESCE(CL.ESPECIETCE, '2') AS NATUREZAOBJETO, "
            "CL.DISCR AS OBJETO, CL.JUSTIF_CONTRATACAO_GAVRO AS JUSTIFICATIVA, "
            "SUBSTRING(CL.JUSTIFCONTRATACAOTCE FROM 1 FOR 250) AS RAZAO, CON.REGEXE AS REGIMEEXECUCAOOBRAS, "
            "CL.VALOR, OB.PERC_BDI AS BDI, "
            "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' ELSE '2' END "
            "AS LEI_LICITACAO "
            "FROM CADLIC CL JOIN CADLICITACAO LIC ON LIC.NUMLIC = CL.NUMLIC ")
        + SQL_Da_Base(QStringLiteral("LIC"))
        + QStringLiteral("JOIN PUBLICLIC PUB ON PUB.NUMLIC = CL.NUMLIC AND PUB.EDITAL = 'S' ")
        + SQL_Da_Base(QStringLiteral("PUB"))
        + QStringLiteral("LEFT JOIN CONTRATOS CON ON CON.NUMLIC = LIC.NLICITACAO ") + SQL_Da_Base(QStringLiteral("CON"))
        + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC ") + SQL_Da_Base(QStringLiteral("OB"))
        + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND")
        + QString::fromUtf8(ObrasDispensa::kModalidades)
        + QStringLiteral("AND PUB.DTPUB BETWEEN :INICIO AND :FIM "
                         "AND PUB.CODPUBL = (SELECT MIN(P2.CODPUBL) FROM PUBLICLIC P2 WHERE P2.NUMLIC = CL.NUMLIC "
                         "AND P2.EDITAL = 'S' AND P2.DTPUB BETWEEN :INICIO AND :FIM ")
        + SQL_Da_Base(QStringLiteral("P2")) + QStringLiteral(") ") + extra + SQL_Da_Base(QStringLiteral("CL"));
    // One row per process: a second contract or works of it must not send
    // it twice nor control its publication twice.
    QString colunas;
    // Each column takes its own minimum, and nulls are passed over: regimes null and "2" give "2",
    // BDIs of 20 and 25 give 20. Regime and BDI may therefore come from different rows. A column
    // added to the inner query reaches the file only if it is also listed in kColunas.
    for (const char* c : kColunas)
        colunas += QStringLiteral(", MIN(R.%1) AS %1").arg(QLatin1String(c));
    return QStringLiteral("SELECT R.NUMLIC") + colunas + QStringLiteral(" FROM (") + interna
           + QStringLiteral(") R GROUP BY R.NUMLIC ORDER BY NROPROCESSOLICITATORIO, DTPUB, NUMLIC");
}

void TdmGera2023::GeraEDITAL_REDISPI()
{
    using REDISPI_2023_::campo;
    if (!Abrir_Arquivo_Edital())
        return;
    {
        // Lives for this inner block only, so it is gone before the file is closed.
        const TBasesAnteriores bases(*this);
        Contador = 0;
        QString ultimoDocumento;
        // A null kind counts as "2" and is left out of a works-only run. The same filter goes to
        // the works writer, so both queries select alike.
        const QString extra =
            ApenasObras ? QStringLiteral(" AND COALESCE(CL.ESPECIETCE, '2') in ('1','7') ") : QString();
        const QString sql = GeraEDITAL_REDISPI_Sql(extra);
        // The control gets the same SQL and values as the file's query and runs first, since the
        // loop asks for its verdict on each row.
        GeraEDITAL_ControleEdital(QString::fromLatin1(REDISPI_2023_::kArquivo), sql, REDISPI_2023_::Valores(*this));
        // This is the module's shared data set; anything called in the loop that reopened it would
        // lose the loop's place.
        TClientDataSet& cds = CdsAux;
        Abrir_Consulta(sql, cds, REDISPI_2023_::Valores(*this));
        Atualizar_Progresso(tela.progParcial, -99, cds.RecordCount(), false);
        const bool cliente = DM && DM->CadCli;
        // The values go in by position, and k11 and k12 return the same type, so exchanging them
        // would compile. Without a client the city's code and name are empty.
        REDISPI_2023_::Escritor e{*this,
                                  {*this, REDISPI_2023_::k11(), REDISPI_2023_::k12(), extra, 0,
                                   cliente ? DM->CadCli->Cidade_IBGE() : QString(),
                                   cliente ? DM->CadCli->CIDADE() : QString(), {}}};
        while (!cds.Eof()) {
            // A row outside this submission is skipped whole: no record, no documents, no count.
            // The advance stays outside the test, or a skipped row would loop forever.
            if (GeraEDITAL_Na_Remessa()) {
                const REDISPI_2023_::Processo p = e.registro10(cds);
                GeraEDITAL_REDISPI_Documentos({p.numlic, p.naturezaObjeto, p.r.orgao, p.r.unidade, p.exercicio,
                                               p.nroProcesso, p.tipoProcesso, p.processoKwim, p.tipoCadastro,
                                               p.dtRetif},
                                              ultimoDocumento);
                // Only nature "1" brings records 11 and 12. Nature "7" passes the works-only
                // filter too, but gets its record 10 and documents alone.
                if (p.naturezaObjeto == QLatin1String("1"))
                    e.obras.Registros11e12(p.numlic, p.r);
                ++Contador;
            }
            Proximo_Registro();
        }
        // Counts processes sent, not rows read: if every publication of the month belongs to
        // another submission, the file is still written as empty.
        if (Contador < 1)
            Gravar_Arquivo_Vazio();
        QControleEdital.Close();
        QAnexos.Close();
    }
    Fechar_Arquivo();
}
