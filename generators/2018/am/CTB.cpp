// 4.22 CTB: the entity's bank accounts, on the shared walk with the
// balances in the order they first came (ContasOrdemDeChegada).
// Unlike 2019: record 21 has no description of other movements and record
// 22 no funding source; record 40 takes the agreements signed in the month
// (whether sent or not, and none only sent in it); a cash account opened
// in the month is sent with its bank as registered and its agreement.
#include "generators/2018/Registros2018.h"

#include "generators/common/arquivos/AM/CTB/ContasOrdemDeChegada.h"

#include "core/FuncoesTexto.h"
#include "platform/dataset/TClientDataSet.h"

namespace CTB_2018_ {

using namespace ContasBancarias;

// A movement (21) or revenue (22) line's values as the walk staged them.
struct TMovimento {
    QString conta, fonte, numero, tipoMov, tipoES, valor, outra, fonteOutra;
};
struct TReceita {
    QString numero, deducao, identificador, natureza, valor;
};

const TTabelaCampos<TMovimento>& Registro21()
{
    using V = TMovimento;
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'2', u'1'>},
        {"codCTB", u"ST", 20, Membro<&V::conta>},
        {"codFontRecursos", u"TF", 3, Membro<&V::fonte>},
        {"codReduzidoMov", u"ST", 15, Membro<&V::numero>},
        {"tipoMovimentacao", u"TF", 1, Membro<&V::tipoMov>},
        {"tipoEntrSaida", u"TF", 2, Membro<&V::tipoES>},
        {"valorEntrSaida", u"VL", 14, Membro<&V::valor>},
        {"codCTBTransf", u"ST", 20, Membro<&V::outra>},
        {"codFonteCTBTransf", u"ST", 3, Membro<&V::fonteOutra>},
    };
    return campos;
}

const TTabelaCampos<TReceita>& Registro22()
{
    using V = TReceita;
    static const TTabelaCampos<V> campos = {
        {"tipoRegistro", u"TF", 2, Fixo<u'2', u'2'>},
        {"codReduzidoMov", u"ST", 15, Membro<&V::numero>},
        {"eDeducaoDeReceita", u"IN", 1, Membro<&V::deducao>},
        {"identificadorDeducao", u"ST", 2, Membro<&V::identificador>},
        {"naturezaReceita", u"ST", 8, Membro<&V::natureza>},
        {"vlrReceitaCont", u"VL", 14, Membro<&V::valor>},
    };
    return campos;
}

void registro21(TModuloGerador& dm, const QStringList& m, const Movimento& mov)
{
    dm.Gravar_Linha(Formata_Registro(Registro21(), TMovimento{m[0], m[1], mov.codReduzido, m[2], m[3],
                                                              ContasBancarias::valor(mov.valor), m[4], m[5]}),
                    true);
}

// The walk's revenue key holds the movement's source after the nature: the
// movement's own, which the 2018 line does not repeat. Only a deduction has
// an identifier: no other revenue kind takes a code beginning with "9".
void registro22(TModuloGerador& dm, const QStringList& r, const Decimal& v)
{
    dm.Gravar_Linha(Formata_Registro(Registro22(), TReceita{r[0], r[1], r[2], r[3], ContasBancarias::valor(v)}),
                    true);
}

// The opened account as registered, whatever its kind.
QStringList conta10(TModuloGerador& dm, TClientDataSet& c, const PartesConta& partes)
{
    const QStringList f = ContasOrdemDeChegada::Conta_Registrada(c, partes);
    Verificar_Conta10(dm, texto(c, "CONTAC"), f[1], partes, f[9]);
    return f;
}

// The accounts changed in the month, and those with an agreement signed in
// it.
void alteradas(TModuloGerador& dm, const Periodo& p)
{
    dm.Abrir_Consulta(Alteradas_Do_Mes() + QStringLiteral(" UNION ")
                          + Convenios_Das_Contas(QStringLiteral("EXTRACT(MONTH FROM cv.DTASSI) = :MES "
                                                                "AND EXTRACT(YEAR FROM cv.DTASSI) = :ANO"))
                          + QStringLiteral(" ORDER BY 1"),
                      dm.CdsAux5, p.valores({"EMPRESA", "MES", "ANO"}));
    Gravar_Registros40(dm);
}

std::vector<TTabelaRegistro> Tabelas()
{
    return {Descrever(QStringLiteral("CTB"), QStringLiteral("21"), Registro21()),
            Descrever(QStringLiteral("CTB"), QStringLiteral("22"), Registro22())};
}

void GeraAM_CTB(TModuloGerador& dm)
{
    static const ContasOrdemDeChegada::TAno ano{
        .conta10 = conta10, .registro21 = registro21, .registro22 = registro22, .alteradas = alteradas};
    ContasOrdemDeChegada::Gerar(dm, ano);
}

} // namespace CTB_2018_
