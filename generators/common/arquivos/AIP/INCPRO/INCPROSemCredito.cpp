/*
 * Derives the INCPRO record without the kind of credit from the shared table and passes it both to
 * the writer and to the description, so the two list the same fields.
 */
#include "generators/common/arquivos/AIP/INCPRO/INCPROSemCredito.h"

#include <QLatin1String>

const TTabelaCampos<TProgramaINCPRO>& Escritores::Registro_INCPRO_Sem_Credito()
{
    static const TTabelaCampos<TProgramaINCPRO> t = [] {
        TTabelaCampos<TProgramaINCPRO> c;
        // Copies the fields in their order, so a change to the shared table reaches this layout
        // too. The names are compared as text through QLatin1String.
        for (const TCampo<TProgramaINCPRO>& campo : Registro_INCPRO())
            if (QLatin1String(campo.nome) != QLatin1String("tipoCredito"))
                c.push_back(campo);
        return c;
    }();
    return t;
}

std::vector<TTabelaRegistro> Escritores::Tabelas_INCPRO_Sem_Credito()
{
    return Tabelas_INCPRO(Registro_INCPRO_Sem_Credito());
}

void Escritores::GeraAIP_INCPRO_Sem_Credito(TModuloGerador& dm)
{
    GeraAIP_INCPRO_Campos(dm, Registro_INCPRO_Sem_Credito());
}
