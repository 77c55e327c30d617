// CONV's agreements, grantors and amendments with their value less the
// agreement's counterpart: the tables of the layouts whose own source the
// agreement takes, those values replaced.
#include "generators/common/arquivos/AM/CONV/ConveniosSemContrapartida.h"

namespace ConveniosSemContrapartida_ {

using Escritores::TAditivoCONV;
using Escritores::TConvenioCONV;

// Records 10 and 11 share this getter, as both read a TConvenioCONV. The counterpart is already
// off the value there, in cents, so nothing is subtracted here.
QString semContrapartida(const TConvenioCONV& v) { return v.valorSemContrapartida; }

// A table of those layouts with the value `nome` less the counterpart.
template <class V, class F>
TTabelaCampos<V> Sem_Contrapartida(const TTabelaCampos<V>& tabela, const char* nome, F valor)
{
    // The change is made on a copy: the source table comes by const reference and keeps its own
    // getter for the layouts that use it as it is.
    TTabelaCampos<V> c = tabela;
    // Names are compared by content. A name that no field bears leaves the copy equal to its
    // source without an error, so the literals passed below must follow the source tables.
    for (TCampo<V>& campo : c)
        if (QLatin1String(campo.nome) == QLatin1String(nome))
            campo.valor = valor;
    return c;
}

void registro10(const TConvenioCONV& v)
{
    // This text only words the advice. The same four codes stand as data in
    // Fontes_CONV_Sem_Contrapartida, and the two lists have to change together.
    Escritores::Verificar_Convenio_CONV(v, QStringLiteral("\"122\", \"123\", \"124\" OU \"142\""));
    v.dm.Gravar_Linha(Formata_Registro(Escritores::Registro10_CONV_Sem_Contrapartida(), v), true);
}

void registro11(const TConvenioCONV& v)
{
    Escritores::Verificar_Concedente_CONV(v);
    v.dm.Gravar_Linha(Formata_Registro(Escritores::Registro11_CONV_Sem_Contrapartida(), v), true);
}

} // namespace ConveniosSemContrapartida_

const TTabelaCampos<Escritores::TConvenioCONV>& Escritores::Registro10_CONV_Sem_Contrapartida()
{
    // Built on the first call and kept to the program's end, so the reference returned stays
    // valid.
    static const TTabelaCampos<TConvenioCONV> t = ConveniosSemContrapartida_::Sem_Contrapartida(
        Registro10_CONV_Fonte_Propria(), "vlConvenio", ConveniosSemContrapartida_::semContrapartida);
    return t;
}

const TTabelaCampos<Escritores::TConvenioCONV>& Escritores::Registro11_CONV_Sem_Contrapartida()
{
    static const TTabelaCampos<TConvenioCONV> t = ConveniosSemContrapartida_::Sem_Contrapartida(
        Registro11_CONV_Fonte_Propria(), "valorConcedido", ConveniosSemContrapartida_::semContrapartida);
    return t;
}

const TTabelaCampos<Escritores::TAditivoCONV>& Escritores::Registro20_CONV_Sem_Contrapartida()
{
    static const TTabelaCampos<TAditivoCONV> t = ConveniosSemContrapartida_::Sem_Contrapartida(
        Registro20_CONV_Fonte_Propria(), "valorAtualizado", Membro<&TAditivoCONV::valorAditivoOuConvenioSemContrapartida>);
    return t;
}

void Escritores::Convenios_CONV_Sem_Contrapartida(TModuloGerador& dm)
{
    Convenios_CONV(dm, ConveniosSemContrapartida_::registro10, ConveniosSemContrapartida_::registro11);
}

const QStringList& Escritores::Fontes_CONV_Sem_Contrapartida()
{
    static const QStringList fontes = {QStringLiteral("122"), QStringLiteral("123"), QStringLiteral("124"),
                                       QStringLiteral("142")};
    return fontes;
}
