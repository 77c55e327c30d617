// 4.02 RALIC: each tender's notice published in the month that belongs to
// the month's submission (record 10), the works of a works tender (11) and
// their addresses (12), with the process's documents beside the package.
// Unlike 2021: works only (nature 1) when the user asks for works; no
// batches; the BDI always 0; a process without its body or its unit takes
// both from the entity; the works joined by the process's suite number and
// their functions from the budget lines foreseen for it; no works records
// for a price registration; coordinates as degrees, minutes and seconds;
// the link's advice names this module as VORDEL; a log-only run files
// nothing into the submission control.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/2020/edital/ObrasEdital.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/RALIC/ObrasLicitacao.h"

namespace RALIC_2020_ {

using CamposCds::campo;
using ObrasLicitacao::TTabela;
using V = ObrasLicitacao::TValores;

// A record of the file: its type, the process's body, unit, exercise and
// number of twelve characters, then `campos`.
TTabela Registro(std::initializer_list<TCampo<V>> campos)
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Membro<&V::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&V::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::unidade>},
        {.nome = "subUnidade", .tipo = u"ST", .tamanho = 4},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 12, .valor = Membro<&V::processo>},
    };
    t.insert(t.end(), campos);
    return t;
}

// Record 10: the BDI always 0, no number of batches.
const TTabela& k10()
{
    static const TTabela t = Registro({
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoCadastro>},
        {.nome = "dscMotivo", .tipo = u"ST", .tamanho = 150, .valor = Membro<&V::motivo>},
        {.nome = "codModalidadeLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::modalidade>},
        {.nome = "naturezaProcedimento", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::naturezaProcedimento>},
        {.nome = "nroEdital", .tipo = u"ST", .tamanho = 10, .valor = Membro<&V::edital>},
        {.nome = "exercicioEdital", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicioEdital>},
        {.nome = "dtPublicacaoEditalDO", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::dataPublicacao>},
        {.nome = "link", .tipo = u"ST", .tamanho = 200, .valor = Membro<&V::link>},
        {.nome = "tipoLicitacao", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoLicitacao>},
        {.nome = "naturezaObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&V::objeto>},
        {.nome = "regimeExecucaoObras", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::regime>},
        {.nome = "vlContratacao", .tipo = u"VL", .tamanho = 14, .valor = Membro<&V::valor>},
        {.nome = "bdi", .tipo = u"VL", .tamanho = 5, .valor = Fixo<u'0'>},
        {.nome = "mesExercicioRefOrc", .tipo = u"ST", .tamanho = 6, .valor = Membro<&V::mesReferencia>},
        {.nome = "origemRecurso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::origem>},
        {.nome = "dscOrigemRecurso", .tipo = u"ST", .tamanho = 150, .valor = Membro<&V::descricaoOrigem>},
    });
    return t;
}

// Record 11: no batch.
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
    });
    return t;
}

// Record 12: the number and the district always empty, the municipality of
// 50 characters, each coordinate as degrees and minutes of two characters
// and seconds as an amount; no public asset, no batch.
const TTabela& k12()
{
    using namespace ObrasEdital_2020_;
    static const TTabela t = Registro({
        {.nome = "nroObra", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::obra>},
        {.nome = "logradouro", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::logradouro>},
        {.nome = "numero", .tipo = u"ST", .tamanho = 4},
        {.nome = "bairro", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::bairro>},
        {.nome = "distrito", .tipo = u"ST", .tamanho = 100},
        {.nome = "municipio", .tipo = u"ST", .tamanho = 50, .valor = Membro<&V::municipio>},
        {.nome = "cep", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::cep>},
        {.nome = "grauLatitude", .tipo = u"ST", .tamanho = 2, .valor = &Graus_Latitude<V>},
        {.nome = "minutoLatitude", .tipo = u"ST", .tamanho = 2, .valor = &Minutos_Latitude<V>},
        {.nome = "segundoLatitude", .tipo = u"VL", .tamanho = 5, .valor = &Segundos_Latitude<V>},
        {.nome = "grauLongitude", .tipo = u"ST", .tamanho = 2, .valor = &Graus_Longitude<V>},
        {.nome = "minutoLongitude", .tipo = u"ST", .tamanho = 2, .valor = &Minutos_Longitude<V>},
        {.nome = "segundoLongitude", .tipo = u"VL", .tamanho = 5, .valor = &Segundos_Longitude<V>},
    });
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<V>(QStringLiteral("RALIC"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()}});
}

// The tenders: purchases and services, works, auctions and trading
// sessions, never a waiver.
QString Modalidades()
{
    return TModuloEdital::SQL_Modalidades_Por_Texto();
}

// Record 10's selection: each notice of the month (:EMPRESA, :INICIO, :FIM)
// once, however many contracts, budgets or works its process joins.
QString Sql(bool apenasObras)
{
    const QString interna =
        QStringLiteral("SELECT ") + ObrasLicitacao::Colunas_Processo_Publicado()
        + QStringLiteral(
            "CL.VALOR, "
            "LPAD(CAST(EXTRACT(MONTH FROM CO.DTORC) AS VARCHAR(2)), 2, '0') "
            "|| CAST(EXTRACT(YEAR FROM CO.DTORC) AS VARCHAR(4)) AS MESEXERREFERENCIA, "
            "CASE WHEN CON.PROPRIO = 'S' AND CON.ESTADUAL = 'S' THEN '4' "
            "WHEN CON.PROPRIO = 'S' AND CON.FEDERAL = 'S' THEN '5' WHEN CON.PROPRIO = 'S' THEN '1' "
            "WHEN CON.ESTADUAL = 'S' THEN '2' WHEN CON.FEDERAL = 'S' THEN '3' ELSE '9' END AS ORIGEMRECURSO")
        + QLatin1String(ObrasEdital_2020_::kProcesso)
        + QStringLiteral("JOIN PUBLICLIC PUB ON PUB.NUMLIC = CL.NUMLIC AND PUB.EDITAL = 'S' ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("PUB"))
        + QStringLiteral("LEFT JOIN CONTRATOS CON ON CON.NUMLIC = LIC.NLICITACAO ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CON"))
        + QStringLiteral("LEFT JOIN CADORC CO ON CO.NUMLIC = CL.NUMLIC AND COALESCE(CO.LIBERADO_TELA, '') = 'L' ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("CO"))
        + QStringLiteral("LEFT JOIN CADOBRA OB ON OB.NUMLIC = CL.NUMLIC ")
        + TModuloGerador::SQL_Da_Base(QStringLiteral("OB"))
        + QStringLiteral("WHERE CL.EMPRESA = :EMPRESA AND CL.DATAE IS NOT NULL AND ") + Modalidades()
        + QStringLiteral(" AND PUB.DTPUB BETWEEN :INICIO AND :FIM ")
        + (apenasObras ? QStringLiteral("AND COALESCE(CL.ESPECIETCE, '2') = '1' ") : QString())
        + TModuloGerador::SQL_Da_Base({"CL", "LIC"});
    QString colunas;
    for (const char* c :
         {"NROPUBL", "DTPUB", "TIPOCADASTRO", "NROPROCESSO_KWIM", "EXERCICIOLICITACAO", "EXERCICIOHOMOLOGACAO",
          "NROPROCESSOLICITATORIO", "ORGAORESP", "UNIDRESP", "MOTIVOANULA", "CODMODALIDADELICITACAO", "NROEDITAL",
          "EXERCICIOEDITAL", "NATUREZAPROCEDIMENTO", "DTPUBLICACAOEDITALDO", "TIPOLICITACAO", "NATUREZAOBJETO",
          "OBJETO", "REGIMEEXECUCAOOBRAS", "VALOR", "MESEXERREFERENCIA", "ORIGEMRECURSO"})
        colunas += QStringLiteral(", MIN(X.%1) AS %1").arg(QLatin1String(c));
    return QStringLiteral("SELECT X.NUMLIC, X.CODPUBL") + colunas + QStringLiteral(" FROM (") + interna
           + QStringLiteral(") X GROUP BY X.NUMLIC, X.CODPUBL ORDER BY MIN(X.NROPROCESSOLICITATORIO), MIN(X.DTPUB), "
                            "X.NUMLIC, X.CODPUBL");
}

// Record 10 of CdsAux's notice after its checks (both logged on its line).
QString Registro10(TModuloGerador& dm, const TModuloGerador::TResponsavelEdital& r)
{
    TClientDataSet& cds = dm.CdsAux;
    const QString natureza = campo(cds, "NATUREZAOBJETO").trimmed();
    const bool obra = natureza == QLatin1String("1") || natureza == QLatin1String("7");
    const QString regime = obra ? campo(cds, "REGIMEEXECUCAOOBRAS") : QString();
    const QString origem = campo(cds, "ORIGEMRECURSO").trimmed();
    if (obra && regime.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) REGIME DE EXECUÇÃO PARA OBRAS E SERVIÇOS DE ENGENHARIA"),
                       QStringLiteral("NÃO INFORMADO OU O PROCESSO NÃO FOI VINCULADO A UMA OBRA. PROCESSO NRO: ")
                           + campo(cds, "NROPROCESSO_KWIM"),
                       QStringLiteral("INFORMAR EM CONTAS >> CADASTROS AUXILIARES >> CADASTRO DE OBRAS >> CADASTRO DE "
                                      "OBRAS"),
                       false});
    if (dm.linkEdital.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(10) LINK DOS DOCUMENTOS DA LICITAÇÃO"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM MÓDULO VORDEL >> GERADOR CSV >> ABA PARÂMETROS"), false});
    V v;
    v.registro = QStringLiteral("10");
    v.orgao = r.orgao;
    v.unidade = r.unidade;
    v.exercicio = campo(cds, "EXERCICIOLICITACAO");
    v.processo = campo(cds, "NROPROCESSOLICITATORIO");
    v.tipoCadastro = campo(cds, "TIPOCADASTRO");
    v.motivo = campo(cds, "MOTIVOANULA");
    v.modalidade = campo(cds, "CODMODALIDADELICITACAO");
    v.naturezaProcedimento = campo(cds, "NATUREZAPROCEDIMENTO");
    v.edital = campo(cds, "NROEDITAL");
    v.exercicioEdital = campo(cds, "EXERCICIOEDITAL");
    v.dataPublicacao = CamposCds::digitosData(cds, "DTPUBLICACAOEDITALDO");
    v.link = dm.linkEdital;
    v.tipoLicitacao = campo(cds, "TIPOLICITACAO");
    v.naturezaObjeto = natureza;
    v.objeto = campo(cds, "OBJETO");
    v.regime = regime;
    v.valor = CamposCds::valor(cds, "VALOR");
    v.mesReferencia = campo(cds, "MESEXERREFERENCIA");
    v.origem = origem;
    v.descricaoOrigem = origem == QLatin1String("9") ? QStringLiteral("Outras origens de recurso") : QString();
    return Formata_Registro(k10(), v);
}

// Works and engineering services, but for a price registration, which has
// no works of its own yet.
bool Com_Obras(TClientDataSet& cds)
{
    return campo(cds, "NATUREZAOBJETO").trimmed() == QLatin1String("1")
           && campo(cds, "NATUREZAPROCEDIMENTO").trimmed() != QLatin1String("2");
}

} // namespace RALIC_2020_

void TdmGera2020::GeraEDITAL_RALIC()
{
    using namespace RALIC_2020_;
    ObrasEdital_2020_::Escrever<V>(*this, {.arquivo = "RALIC",
                                           .sql = Sql(ApenasObras),
                                           .modalidades = Modalidades(),
                                           .tipoProcesso = QString(),
                                           .registro10 = &Registro10,
                                           .registro11 = k11(),
                                           .registro12 = k12(),
                                           .documentos = &ObrasEdital_2020_::Documentos_Licitacao,
                                           .comObras = &Com_Obras});
}
