// 4.03 REDISPI: the waivers and unenforceabilities whose notice was
// published in the month and belongs to the month's submission (10), the
// works of a works process (11), each followed by its addresses (12), and
// their documents beside the package.
// Unlike 2021: record 10 ends with the BDI (always 0), without the link nor
// its check; works only (nature 1) when the user asks for works; the works
// joined by the process's suite number, their addresses the works' own
// location alone, as degrees, minutes and seconds; a log-only run files
// nothing into the submission control.
#include "generators/2020/Registros2020.h"
#include "generators/2020/TdmGera2020.h"
#include "generators/2020/edital/ObrasEdital.h"

#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/EDITAL/REDISPI/ObrasDispensa.h"

namespace REDISPI_2020_ {

using CamposCds::campo;
using ObrasDispensa::TTabela;
using V = ObrasDispensa::TValores;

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

// Record 10: the BDI always 0, no link.
const TTabela& k10()
{
    static const TTabela t = Registro({
        {.nome = "tipoProcesso", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoProcesso>},
        {.nome = "tipoCadastro", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::tipoCadastro>},
        {.nome = "dscMotivo", .tipo = u"ST", .tamanho = 150, .valor = Membro<&V::motivo>},
        {.nome = "dtAbertura", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::dataAbertura>},
        {.nome = "naturezaObjeto", .tipo = u"ST", .tamanho = 1, .valor = Membro<&V::naturezaObjeto>},
        {.nome = "objeto", .tipo = u"ST", .tamanho = 500, .valor = Membro<&V::objeto>},
        {.nome = "justificativa", .tipo = u"ST", .tamanho = 250, .valor = Membro<&V::justificativa>},
        {.nome = "razao", .tipo = u"ST", .tamanho = 250, .valor = Membro<&V::razao>},
        {.nome = "vlRecurso", .tipo = u"VL", .tamanho = 14, .valor = Membro<&V::valor>},
        {.nome = "bdi", .tipo = u"VL", .tamanho = 5, .valor = Fixo<u'0'>},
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

// Record 12: the number and the district always empty, the municipality of
// 100 characters, each coordinate as degrees of three characters, minutes as
// an amount of two and the seconds as an amount of four, cut before they are
// read (12,34 is sent as 12,30); no public asset.
const TTabela& k12()
{
    using namespace ObrasEdital_2020_;
    static const TTabela t = Registro({
        {.nome = "nroObra", .tipo = u"ST", .tamanho = 15, .valor = Membro<&V::obra>},
        {.nome = "logradouro", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::logradouro>},
        {.nome = "numero", .tipo = u"ST", .tamanho = 4},
        {.nome = "bairro", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::bairro>},
        {.nome = "distrito", .tipo = u"ST", .tamanho = 100},
        {.nome = "municipio", .tipo = u"ST", .tamanho = 100, .valor = Membro<&V::municipio>},
        {.nome = "cep", .tipo = u"ST", .tamanho = 8, .valor = Membro<&V::cep>},
        {.nome = "grauLatitude", .tipo = u"ST", .tamanho = 3, .valor = &Graus_Latitude<V>},
        {.nome = "minutoLatitude", .tipo = u"VL", .tamanho = 2, .valor = &Minutos_Latitude<V>},
        {.nome = "segundoLatitude", .tipo = u"VL", .tamanho = 4, .valor = &Segundos_Latitude<V>},
        {.nome = "grauLongitude", .tipo = u"ST", .tamanho = 3, .valor = &Graus_Longitude<V>},
        {.nome = "minutoLongitude", .tipo = u"VL", .tamanho = 2, .valor = &Minutos_Longitude<V>},
        {.nome = "segundoLongitude", .tipo = u"VL", .tamanho = 4, .valor = &Segundos_Longitude<V>},
    });
    return t;
}

std::vector<TTabelaRegistro> Tabelas()
{
    return Descrever<V>(QStringLiteral("REDISPI"), {{"10", &k10()}, {"11", &k11()}, {"12", &k12()}});
}

QString Registro10(TModuloGerador& dm, const TModuloGerador::TResponsavelEdital& r)
{
    return Formata_Registro(k10(), ObrasDispensa::Valores10(dm.CdsAux, r, dm.linkEdital));
}

// Works and engineering services, whatever the procedure.
bool Com_Obras(TClientDataSet& cds)
{
    return campo(cds, "NATUREZAOBJETO").trimmed() == QLatin1String("1");
}

} // namespace REDISPI_2020_

void TdmGera2020::GeraEDITAL_REDISPI()
{
    using namespace REDISPI_2020_;
    const QString extra = ApenasObras ? QStringLiteral(" AND COALESCE(CL.ESPECIETCE, '2') = '1' ") : QString();
    ObrasEdital_2020_::Escrever<V>(*this, {.arquivo = "REDISPI",
                                           .sql = ObrasDispensa::Dispensas_Publicadas(extra, {}, {"NUMLIC", "CODPUBL"}),
                                           .modalidades = QString::fromUtf8(ObrasDispensa::kModalidades),
                                           .tipoProcesso = ObrasDispensa::SQL_Tipo_Processo(),
                                           .registro10 = &Registro10,
                                           .registro11 = k11(),
                                           .registro12 = k12(),
                                           .documentos = &ObrasEdital_2020_::Documentos_Dispensa,
                                           .comObras = &Com_Obras});
}
