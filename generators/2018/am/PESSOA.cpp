// 4.02 PESSOA: the persons registered, sent or changed in the month, over the
// shared walk; the persons the month's files cite that were never sent are
// sent now and marked so.
// Unlike 2019: every cited person never sent is marked, whatever the month
// of its registration.
#include "generators/2018/Registros2018.h"
#include "generators/2018/TdmGera2018.h"

#include "generators/common/arquivos/AM/PESSOA/PESSOA.h"

namespace PESSOA_2018_ {

void GeraAM_PESSOA(TModuloGerador& dm)
{
    if (!dm.Abrir_Arquivo())
        return;
    // A run of the log alone writes nothing to the base: it reads the cited
    // persons as stamped, in memory.
    EnvioNoMes::Marcar_Nunca_Enviados(dm, dynamic_cast<TdmGera2018&>(dm).listaFornRemessa,
                                      Escritores::Cadastro_Pessoas());
    // One sent in this very month goes once, as new, even when also changed.
    Escritores::Gravar_Pessoas_Do_Mes(
        dm, Escritores::SQL_Pessoas_Enviadas_Uma_Vez(Escritores::TPessoasDoMes::Tipo03PeloCodigo), {});
    dm.Fechar_Arquivo();
}

} // namespace PESSOA_2018_
