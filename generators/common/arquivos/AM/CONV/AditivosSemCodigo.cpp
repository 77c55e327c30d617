/*
 * Writes the period's amendments as record 20 alone: the table is the one without counterpart less
 * its codAditivo entry, and the walk opens the shared query on CdsAux2, then writes and counts one
 * line per row.
 */
#include "generators/common/arquivos/AM/CONV/AditivosSemCodigo.h"

#include "generators/common/arquivos/AM/CONV/ConveniosSemContrapartida.h"

// The record 20 of the layouts whose values leave out the counterpart,
// without the amendment's number in the file.
const TTabelaCampos<Escritores::TAditivoCONV>& Escritores::Registro20_CONV_Sem_Codigo()
{
    // Filled once, on first use; testing the name drops the field wherever it stands.
    static const TTabelaCampos<TAditivoCONV> campos = [] {
        TTabelaCampos<TAditivoCONV> c;
        for (const TCampo<TAditivoCONV>& campo : Registro20_CONV_Sem_Contrapartida())
            if (QLatin1String(campo.nome) != QLatin1String("codAditivo"))
                c.push_back(campo);
        return c;
    }();
    return campos;
}

void Escritores::Aditivos_CONV_Sem_Codigo(TModuloGerador& dm)
{
    Abrir_Aditivos_CONV(dm, {});
    int codAditivo = 0;
    for (; !dm.CdsAux2.Eof(); dm.CdsAux2.Next()) {
        Registro20_CONV(dm, QString::number(++codAditivo), Registro20_CONV_Sem_Codigo());
        ++dm.Contador;
        dm.Atualizar_Progresso(dm.tela.progParcial, -99, -99, true);
        dm.Processar_Mensagens();
    }
}
