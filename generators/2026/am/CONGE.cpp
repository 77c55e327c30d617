// 5.34 CONGE: the agreements the entity grants (10), their amendments (20),
// the instalments paid in the month (30) with the beneficiary's bank account
// (31), the rendering of accounts recorded in the month, last exercise's
// database first (40), and the administrative measures started in the month
// (50). Every record carries the instrument type the transfer rests on,
// checked before the record's own checks.
// Records: registro10 (the agreement), registro20 (its amendment), registro30
// (the instalment paid), registro31 (the beneficiary's account of it),
// registro40 (the rendering of accounts), registro50 (the measures taken).
#include "generators/2026/TdmGERA2026.h"

#include "core/Funcoes.h"
#include "generators/common/modulo/CamposCds.h"
#include "generators/common/arquivos/AM/Convenios.h"
#include "generators/common/arquivos/AM/CONGE/ConveniosConcedidos.h"

namespace CONGE_2026_ {

using CamposCds::campo;
using CamposCds::data;
using namespace ConveniosConcedidos;

// The row's instrument type, checked first.
QString Tipo_Instrumento(TdmGERA2026& dm, TClientDataSet& cds)
{
    const QString tipo = campo(cds, "TPINSTR").trimmed();
    if (Convenios::Falta(tipo))
        dm.Gravar_Log({QStringLiteral("Tipo de instrumento que fundamenta o repasse"),
                       QStringLiteral("Não informado para o convênio: ") + campo(cds, "NROCONVENIO"),
                       QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênis > Aba GAVRO"), false});
    return tipo;
}

// The agreement that records 20 to 50 begin with.
QString Convenio(const char* registro, const QString& entidade, const QString& tipo, TClientDataSet& cds)
{
    return Inicio(registro, entidade, cds) + Formata_Campo(QStringLiteral("ST"), 2, tipo)
           + Formata_Campo(QStringLiteral("DS"), 8, data(cds, "DTASSI"));
}

void registro10(TdmGERA2026& dm, TClientDataSet& cds)
{
    const QString tipo = Tipo_Instrumento(dm, cds);
    const TConvenio c = ConveniosConcedidos::Convenio(dm, cds);
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("TF"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("ST"), 2, Entidade(cds))
                        + Formata_Campo(QStringLiteral("ST"), 8, c.unidade)
                        + Formata_Campo(QStringLiteral("ST"), 30, c.numero)
                        + Formata_Campo(QStringLiteral("ST"), 2, tipo) + Campos_Convenio(c, cds),
                    true);
}

void registro20(TdmGERA2026& dm, TClientDataSet& cds)
{
    const QString tipo = Tipo_Instrumento(dm, cds);
    const TAditamento a = Aditamento(dm, cds);
    dm.Gravar_Linha(Convenio("20", Entidade(cds), tipo, cds) + Campos_Aditamento(a, cds), true);
}

// `seq` ties the instalment to its accounts in record 31.
void registro30(TdmGERA2026& dm, TClientDataSet& cds, const QString& seq)
{
    const QString tipo = Tipo_Instrumento(dm, cds);
    const TParcela p = Parcela(dm, cds);
    dm.Gravar_Linha(Convenio("30", dm.CodigoSicom, tipo, cds) + Campos_Parcela(p, seq, cds), true);
}

void registro31(TdmGERA2026& dm, TClientDataSet& cds, const QString& seq)
{
    dm.Gravar_Linha(Linha_Conta(Conta(dm, cds), seq, cds), true);
}

// `anterior`: the row is of the previous exercise's database, and says so.
void registro40(TdmGERA2026& dm, TClientDataSet& cds, bool anterior)
{
    const TPrestacao p = Prestacao(cds, anterior);
    const QString tipo = campo(cds, "TPINSTR").trimmed();
    if (!anterior)
        Tipo_Instrumento(dm, cds);
    else if (Convenios::Falta(tipo))
        dm.Gravar_Log({QStringLiteral("(40) Tipo de instrumento que fundamenta o repasse"),
                       QStringLiteral("Não informado (BASE ANTERIOR) para o convênio: ") + p.numero,
                       QStringLiteral("Informar em: Contas > Cadastro Auxiliares > Convênios > Aba GAVRO"), false});
    Verificar_Parcela_Prestacao(dm, p);
    Verificar_Analista_Prestacao(dm, p);
    Verificar_Prazos_Prestacao(dm, p);
    dm.Gravar_Linha(Convenio("40", dm.CodigoSicom, tipo, cds) + Campos_Prestacao(p, cds), true);
}

void registro50(TdmGERA2026& dm, TClientDataSet& cds)
{
    const QString tipo = Tipo_Instrumento(dm, cds);
    dm.Gravar_Linha(Convenio("50", dm.CodigoSicom, tipo, cds) + Campos_Medidas(Medidas(dm, cds)), true);
}

} // namespace CONGE_2026_

void TdmGERA2026::GeraAM_CONGE()
{
    if (!Abrir_Arquivo())
        return;
    using namespace CONGE_2026_;
    ConveniosConcedidos::Gravar(*this, {.tipoInstrumento = true,
                                        .registro10 = registro10,
                                        .registro20 = registro20,
                                        .registro30 = registro30,
                                        .registro31 = registro31,
                                        .registro40 = registro40,
                                        .registro50 = registro50});
    Fechar_Arquivo();
}
