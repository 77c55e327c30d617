// 4.08 LAO: the month's laws that alter the budget (10, with their articles
// in 11) and the laws of the alteration percentages (20, with 21), over the
// shared walk.
// Unlike 2022: record 11's article text has 512 characters, as record 21's.
// Records: Registro11, this year's table.
#include "generators/2021/Registros2021.h"

#include "generators/common/arquivos/AM/LAO/LAO.h"

namespace LAO_2021_ {

using Escritores::TArtigoLAO;

const TTabelaCampos<TArtigoLAO>& Registro11()
{
    static const TTabelaCampos<TArtigoLAO> t{
        {.nome = "tipoRegistro", .tipo = u"TF", .tamanho = 2, .valor = Fixo<u'1', u'1'>},
        {.nome = "nroLeiAlteracao", .tipo = u"ST", .tamanho = 6, .valor = Membro<&TArtigoLAO::lei>},
        {.nome = "tipoLeiAlteracao", .tipo = u"TF", .tamanho = 1, .valor = Membro<&TArtigoLAO::tipo>},
        {.nome = "artigoLeiAlteracao", .tipo = u"ST", .tamanho = 6, .valor = Membro<&TArtigoLAO::artigo>},
        {.nome = "descricaoArtigo", .tipo = u"ST", .tamanho = 512, .valor = Membro<&TArtigoLAO::texto>},
        {.nome = "vlAutorizadoAlteracao", .tipo = u"VL", .tamanho = 14, .valor = Membro<&TArtigoLAO::valor>},
    };
    return t;
}

void GeraAM_LAO(TModuloGerador& dm)
{
    Escritores::GeraAM_LAO_Com_Artigo(dm, Registro11());
}

} // namespace LAO_2021_
