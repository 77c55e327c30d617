// 5.03 REDISPI: the waivers and unenforceabilities whose notice was published
// in the month (10), the works of a works waiver (11), each followed by its
// addresses (12), and their documents beside the package. The rows of
// GAVRO_CONTROLE_EDITAL under 'REDISPI' decide which submission of the month
// carries a publication.
// Unlike 2023: the registration type 3 for an annulled or revoked process and
// 2 for a rectification up to the publication; the annulment's reason written
// for every type; record 10 checks the documents' link only; no checks of
// the modalities', processes' and contracts' codes before it.
#include "generators/2022/Registros2022.h"
#include "generators/2022/TdmGera2022.h"
#include "generators/common/arquivos/EDITAL/REDISPI/ObrasDispensa.h"

namespace REDISPI_2022_ {

using ObrasDispensa::TTabela;
using V = ObrasDispensa::TValores;

TModuloGerador::TResponsavelEdital Responsavel(const TModuloGerador& dm, TClientDataSet& cds)
{
    return dm.GeraEDITAL_Responsavel(cds);
}

// A record of the file: its type, the process's body, unit, exercise and
// number of sixteen characters, then `campos`.
TTabela Registro(std::initializer_list<TCampo<V>> campos)
{
    TTabela t = {
        {.nome = "tipoRegistro", .tipo = u"IN", .tamanho = 2, .valor = Membro<&V::registro>},
        {.nome = "codOrgaoResp", .tipo = u"TF", .tamanho = 3, .valor = Membro<&V::orgao>},
        {.nome = "codUnidadeSubResp", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::unidade>},
        {.nome = "subUnidade", .tipo = u"ST", .tamanho = 4},
        {.nome = "exercicioLicitacao", .tipo = u"ST", .tamanho = 4, .valor = Membro<&V::exercicio>},
        {.nome = "nroProcessoLicitatorio", .tipo = u"ST", .tamanho = 16, .valor = Membro<&V::processo>},
    };
    t.insert(t.end(), campos);
    return t;
}

// Record 10: the law and the contract's regime, the link last.
const TTabela& k10()
{
    static const TTabela t = Registro({
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoProcesso>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoCadastro>},
        {.nome = "dscMotivo", .tipo = u"ST", .tamanho = 150, .valor = Membro<&V::motivo>},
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

const TTabela& k11()
{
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

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<V>(QStringLiteral("REDISPI"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()}});
}

const ObrasDispensa::TAnoDispensas& ano()
{
    static const ObrasDispensa::TAnoDispensas a{
        .ondeLink = "INFORMAR EM MÓDULO GAVRO >> GERADOR CSV >> ABA PARÂMETROS",
        .responsavel = &Responsavel,
        .registro10 = k10(),
        .registro11 = k11(),
        .registro12 = k12(),
    };
    return a;
}

std::vector<TRegraLida> Regras() { return ObrasDispensa::Regras(ano()); }

} // namespace REDISPI_2022_

QString TdmGera2022::GeraEDITAL_REDISPI_Sql(const QString& extra)
{
    // The process's first notice of the month, and the law it follows.
    const QString primeira = QStringLiteral("AND PUB.CODPUBL = (SELECT MIN(P2.CODPUBL) FROM PUBLICLIC P2 "
                                            "WHERE P2.NUMLIC = CL.NUMLIC AND P2.EDITAL = 'S' "
                                            "AND P2.DTPUB BETWEEN :INICIO AND :FIM ")
                             + SQL_Da_Base(QStringLiteral("P2")) + QStringLiteral(") ");
    return ObrasDispensa::Dispensas_Publicadas(
        primeira + extra,
        {{"LEI_LICITACAO", "CASE WHEN CL.ARTIGO_INCISO LIKE '%14133%' OR CL.ARTIGO_INCISO LIKE '%14.133%' THEN '1' "
                           "ELSE '2' END"}},
        {"NUMLIC"});
}

void TdmGera2022::GeraEDITAL_REDISPI()
{
    if (!Abrir_Arquivo())
        return;
    const QString extra = ApenasObras ? QStringLiteral(" AND COALESCE(CL.ESPECIETCE, '2') in ('1','7') ") : QString();
    ObrasDispensa::Escrever_Dispensas(*this, GeraEDITAL_REDISPI_Sql(extra), extra, REDISPI_2022_::ano());
    Fechar_Arquivo();
}
