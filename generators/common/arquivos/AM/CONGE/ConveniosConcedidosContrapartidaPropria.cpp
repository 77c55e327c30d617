#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidosContrapartidaPropria.h"

namespace ConveniosConcedidos {

// The tables with the code but record 20's counterpart, the agreement's
// value as record 10 reads it.
const TTabelas& Tabelas_Contrapartida_Propria()
{
    static const TTabelas t = [] {
        TTabelas r = Tabelas_Com_Codigo();
        for (TCampo<TValoresRegistro>& campo : r.registro20)
            if (QLatin1String(campo.nome) == QLatin1String("vlAtualizContrapConv"))
                campo.valor = Campos10::contrapartida;
        return r;
    }();
    return t;
}

std::vector<TTabelaRegistro> Descrever_Contrapartida_Propria()
{
    return Descrever(Tabelas_Contrapartida_Propria());
}

} // namespace ConveniosConcedidos
