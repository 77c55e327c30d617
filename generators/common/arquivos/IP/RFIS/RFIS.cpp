// Records: Registro10 (the risk), Registro11 (its measure).
#include "generators/common/arquivos/IP/RFIS/RFIS.h"
#include "generators/common/modulo/TModuloGerador.h"

#include "core/Funcoes.h"

namespace RFIS_ {

// The court's kind of risk by the annex's text of the risk; any other text
// is "other fiscal risks".
QString TipoRisco(const QString& descricao)
{
    // The whole text must match, letter case and accents included: "Demandas Judiciais" gives
    // "01", but "DEMANDAS JUDICIAIS" or "Demandas Judiciais em curso" falls through to "10".
    // Tipo_Pelo_Texto is the tolerant counterpart.
    for (const auto& [texto, tipo] : RFIS::Tipos_Do_Anexo())
        if (descricao == texto)
            return tipo;
    return QStringLiteral("10");
}

} // namespace RFIS_

namespace RFIS {

// The table is built on the first call and kept for the rest of the run, so callers may hold the
// reference and loop over it without a copy. Both lookups take the first match, which makes the
// order of the rows part of the result.
const std::vector<std::pair<QString, QString>>& Tipos_Do_Anexo()
{
    static const std::vector<std::pair<QString, QString>> t = [] {
        static const char* const kTipos[][2] = {
            {"Demandas Judiciais", "01"},
            {"Dívidas em Processo de Reconhecimento", "02"},
            {"Avais e Garantias Concedidas", "03"},
            {"Assunção de Passivos", "04"},
            {"Assistências Diversas", "05"},
            {"Outros Passivos Contingentes", "06"},
            {"Frustração de Arrecadação", "07"},
            {"Restituição de Tributos a Maior", "08"},
            {"Discrepância de Projeções", "09"},
            {"Outros Riscos Fiscais", "10"},
        };
        std::vector<std::pair<QString, QString>> r;
        // The texts carry accents and must be decoded as UTF-8; the codes are plain digits, for
        // which Latin-1 is enough.
        for (const auto& k : kTipos)
            r.emplace_back(QString::fromUtf8(k[0]), QString::fromLatin1(k[1]));
        return r;
    }();
    return t;
}

// Both sides are put in upper case and the annex's text may stand anywhere in the description:
// "Risco de demandas judiciais" gives "01". A description that holds two of the texts takes the
// kind listed first. Accents still count, so "DIVIDAS EM PROCESSO DE RECONHECIMENTO" ends as "10".
QString Tipo_Pelo_Texto(const QString& descricao)
{
    const QString maiusculas = descricao.toUpper();
    for (const auto& [texto, tipo] : Tipos_Do_Anexo())
        if (maiusculas.contains(texto.toUpper()))
            return tipo;
    return QStringLiteral("10");
}

// The risk numbered `numero`, of the court's kind `tipo`.
void Registro10(TModuloGerador& dm, const QString& numero, const QString& tipo, const QString& risco, double valorRisco)
{
    // `risco` is used only for kind "10"; for "01" to "09" its field goes empty, as the code
    // already names the risk.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("IN"), 2, QStringLiteral("10"))
                        + Formata_Campo(QStringLiteral("IN"), 15, numero)
                        + Formata_Campo(QStringLiteral("TF"), 2, dm.CodigoSicom)
                        + Formata_Campo(QStringLiteral("IN"), 4, dm.AnoAtu)
                        + Formata_Campo(QStringLiteral("TF"), 2, tipo)
                        + Formata_Campo(QStringLiteral("ST"), 500,
                                        tipo == QLatin1String("10") ? risco.left(50) : QString())
                        + Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(valorRisco, 2)),
                    true);
}

// The measure planned against the risk numbered `numero`.
void Registro11(TModuloGerador& dm, const QString& numero, const QString& providencia, double valorProvidencia)
{
    // A description of blanks counts as missing. The gap is only logged: the record is still
    // written below.
    if (providencia.trimmed().isEmpty())
        dm.Gravar_Log({QStringLiteral("(11) DESCRIÇÃO DA PROVIDÊNCIA"), QStringLiteral("NÃO INFORMADO."),
                       QStringLiteral("INFORMAR EM PPA/LDO > LDO > DIGITAÇÃO DA LDO > ABA RISCOS"), false});
    // `numero` fills two fields, first the risk's number and then the measure's. It must be the
    // number just given to Registro10, since it ties the measure to its risk; one measure per risk
    // lets the same number serve both.
    dm.Gravar_Linha(Formata_Campo(QStringLiteral("IN"), 2, QStringLiteral("11"))
                        + Formata_Campo(QStringLiteral("IN"), 15, numero)
                        + Formata_Campo(QStringLiteral("IN"), 6, numero)
                        + Formata_Campo(QStringLiteral("ST"), 500, providencia)
                        + Formata_Campo(QStringLiteral("VL"), 14, Formata_Valor(valorProvidencia, 2)),
                    true);
}

// On true the caller owns an open file and a CdsAux placed on its first row, and must walk it and
// call Fechar_Arquivo. On false nothing is left to do and the caller just returns.
bool Abrir_Riscos(TModuloGerador& dm, const QString& consulta)
{
    if (!dm.Abrir_Arquivo())
        return false;
    dm.Abrir_Consulta(consulta, dm.CdsAux);
    dm.Atualizar_Progresso(dm.tela.progParcial, -99, dm.CdsAux.RecordCount(), false);
    if (!dm.CdsAux.Eof())
        return true;
    // The file is already open here, so it is filled and closed before false is returned; callers
    // do not close it on that path.
    dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
    return false;
}

QString SQL_Riscos_Com_Valor()
{
    // A null amount counts as 0 and leaves the risk out, whatever its vano2. The key after `cod`
    // settles ties, so the risks are numbered alike on every run.
    return QStringLiteral("select desc1, vano1, desc2, vano2 from ldo_riscos "
                          "where coalesce(vano1, 0) <> 0 order by cod, pk_ldo_riscos");
}

} // namespace RFIS

bool Escritores::Com_Valor_Em_Centavos(double lido)
{
    // 0.004 rounds to 0 and makes no record, while 0.01 does; a negative amount such as -5 does
    // too.
    return Arredonda(lido, 2) != 0;
}

void Escritores::GeraIP_RFIS(TModuloGerador& dm, const TRegrasIP_RFIS& regras)
{
    // Either amount brings a row in, and the walk below decides which records it makes. Rows with
    // anything but blanks in `tot` stay out; null and blank are treated alike there and in the
    // description.
    if (!RFIS::Abrir_Riscos(dm, QStringLiteral("select desc1, vano1, desc2, vano2 from ldo_riscos "
                                               "where (coalesce(vano1, 0) <> 0 or coalesce(vano2, 0) <> 0) "
                                               "and coalesce(trim(tot), '') = ''")
                                    + (regras.exigeDescricao ? QStringLiteral(" and coalesce(trim(desc1), '') <> ''")
                                                             : QString())))
        return;
    // Counts the risks written, not the rows read, so the numbers sent have no gaps.
    int i = 0;
    while (!dm.CdsAux.Eof()) {
        const QString risco = dm.CdsAux.FieldByName(QStringLiteral("DESC1")).AsString();
        const QString tipo = RFIS_::TipoRisco(risco);
        const double vano1 = dm.CdsAux.FieldByName(QStringLiteral("VANO1")).AsFloat();
        const double vano2 = dm.CdsAux.FieldByName(QStringLiteral("VANO2")).AsFloat();
        // The rounded amounts are for the records only; regras.comValor is given the amounts as
        // read, since a year's test may differ from the rounding one.
        const double valorRisco = Arredonda(vano1, 2);
        const double valorProvidencia = Arredonda(vano2, 2);
        const QString providencia = dm.CdsAux.FieldByName(QStringLiteral("DESC2")).AsString().left(50);
        // The measure depends on its risk: rows with amounts (100, 0), (0, 50) and (30, 20) write
        // record 10 number 1, nothing, then records 10 and 11 number 2.
        if (regras.comValor(vano1)) {
            ++i;
            const QString numero = QString::number(i);
            RFIS::Registro10(dm, numero, tipo, risco, valorRisco);
            if (regras.comValor(vano2))
                RFIS::Registro11(dm, numero, providencia, valorProvidencia);
        }
        // Reached by skipped rows too; inside the test above, a row without an amount would hold
        // the loop forever.
        dm.Proximo_Registro();
    }
    // Risks read without an amount of their own send none: still a file the court reads.
    if (i == 0)
        dm.Gravar_Arquivo_Vazio();
    dm.Fechar_Arquivo();
}

// Lists each field of TRegrasIP_RFIS by hand, so a new rule needs its entry here. The default
// comValor is passed beside the bound one with its name as text, which must follow a change of
// default.
std::vector<TRegraLida> Escritores::Regras_IP_RFIS(const TRegrasIP_RFIS& regras)
{
    const QString p = QStringLiteral("arquivos/IP/RFIS/RFIS.h TRegrasIP_RFIS");
    return {Regra_Valor(p, "exigeDescricao", regras.exigeDescricao),
            Regra_Escolha(p, "comValor", regras.comValor, TRegrasIP_RFIS{}.comValor, "&Com_Valor_Em_Centavos")};
}
