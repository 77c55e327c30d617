// The current-account details of the layouts of types 11 to 28 without CO
// parts.
#include "generators/common/arquivos/BALANCETE/BALANCETE/DetalhesTipos11a28.h"

#include "core/Configuracao.h"
#include "core/FuncoesTexto.h"
#include "core/TDM.h"
#include "pcasp/IPCASP.h"
#include "platform/text/Regional.h"

namespace DetalhesTipos11a28 {

QString Consulta_Fundo()
{
    // FIRST 1 keeps the answer to one row at most; an empty CADFUNDO gives none.
    return QStringLiteral("SELECT FIRST 1 FUNDO FROM CADFUNDO");
}

QString Campos(int tipo, const QString& modo)
{
    TCamposPCASP campos;
    // Without a session or its chart object `campos` stays as constructed, and the text is made
    // from that.
    if (DM && DM->PCASP_OBJ)
        DM->PCASP_OBJ->CamposContaCorrente(tipo, modo, campos);
    return TextoCampos(campos);
}

TChave Chave(TModuloBalancete& dm, int tipo, const TModuloBalancete::TLerColuna& coluna,
             const TModuloBalancete::TContextoChave& ctx)
{
    using M = TModuloBalancete;
    const auto c = [&coluna](const char* nome) { return M::Coluna_Detalhe(coluna, nome); };
    // Keys built through `partes` leave the second member of TChave empty.
    const auto partes = [&ctx](std::initializer_list<QString> l) { return TChave{M::Partes_Detalhe(ctx, l), QString()}; };
    switch (tipo) {
    case 11: {
        // A blank court code takes the CODLO form, a blank CODLO too.
        const QString codtce = c("CODTCE");
        const QString unidade = codtce.trimmed().isEmpty() ? M::Unidade_Codlo(c("CODLO")) : codtce;
        const QString cdcatec = c("CDCATEC");
        // The sub-element is characters 11 and 12 of CDCATEC: 319011000102 gives 02, and a code of
        // ten characters or fewer gives an empty part. The order here must agree with the part
        // numbers in Validar_Linha.
        return partes({ctx.codigoSicom, unidade, c("CDFUNCAO"), c("CDSUBFUNCAO"), c("CDPROGRAMA"), c("CDPROJATIV"),
                       QStringLiteral(" "), M::Natureza_Despesa(cdcatec), cdcatec.mid(10, 2), c("FONTERECURSO")});
    }
    case 14:
        return M::Chave_Empenho_Sem_CO(coluna, ctx);
    case 16:
        return partes({c("ISF"), c("FONTERECURSO")});
    case 17:
        return partes({c("ISF"), c("CODIGO_TCE"), c("FONTERECURSO")});
    case 22:
        return partes({c("ISF"), c("CODIGO_TCE")});
    case 24:
        return partes({Completa_Zeros(dm.FazPrefeitura ? c("ORGAORECEBEDOR") : c("ORGAOCONCESSOR"), 2),
                       M::Unidade_Sem_CO(coluna)});
    case 28:
        return partes({c("CODIGO_TCE"), c("FONTERECURSO")});
    default:
        // Types without a case of their own, such as 12 or 25, take the shared key below; type 29
        // gets an empty one.
        if (tipo > 28)
            return {};
        return M::Chave_Sem_CO(dm.perfil(), tipo, coluna, ctx, dm.FazPrefeitura);
    }
}

std::optional<TConsulta> Consulta(TModuloBalancete& dm, int tipo, bool atual)
{
    // Left joins keep the journal rows that have no match in CONPLA_TCE or DESCON; their joined
    // columns read as null.
    const QString P = QStringLiteral(" LEFT JOIN CONPLA_TCE ON CONPLA_TCE.BALCO = CONDIA_TCE.BALCO ");
    const QString D = QStringLiteral(" LEFT JOIN DESCON ON DESCON.CONTA = CONDIA_TCE.CONTA ");
    TConsulta c;
    switch (tipo) {
    case 17:
    case 22:
    case 25:
    case 26:
    case 28:
        // The bank account's court code, grouped by it.
        c.extras = QStringLiteral("DESCON.CODIGO_TCE");
        c.juncoes = P + D;
        c.extrasGrupo = QStringLiteral("DESCON.CODIGO_TCE, CONDIA_TCE.IE");
        // The order goes by column position, so a change to the selected columns must be carried
        // here too. Types 25 and 26 share this query although their key comes from the shared code
        // in Chave.
        c.ordem = tipo == 17 || tipo == 22 ? QStringLiteral("1,2,3") : QStringLiteral("1,2,3,4");
        return c;
    case 24: {
        const QString colunas = QStringLiteral("CONDIA_TCE.ORGAOCONCESSOR, CONDIA_TCE.ORGAORECEBEDOR, DESCON.CODIGO_TCE, "
                                               "TABUNIDADE.CODLO, TABUNIDADE.CODTCE");
        // CODLO is read from TABUNIDADE and not from the journal, so a unit without a row there
        // comes as null instead of keeping the journal's code.
        c.extras = colunas;
        c.juncoes = QStringLiteral(" LEFT JOIN TABUNIDADE ON TABUNIDADE.CODLO = CONDIA_TCE.CODLO ") + P + D;
        // The grouping repeats the list of selected columns, as SQL asks of columns that are not
        // aggregated; one variable keeps the two alike.
        c.extrasGrupo = colunas + QStringLiteral(", CONDIA_TCE.IE");
        c.ordem = QStringLiteral("1,2,3");
        return c;
    }
    default:
        if (tipo > 28)
            return std::nullopt;
        return TModuloBalancete::Consulta_Conta_Corrente(dm.perfil(), tipo, atual);
    }
}

void Validar_Linha(TModuloBalancete& dm, const QString& tipo, const QString& linha)
{
    bool ok = false;
    const int numero = tipo.toInt(&ok);
    // A type that is no number, or lies outside 11 to 28, is passed over without a warning.
    if (!ok || numero < 11 || numero > 28)
        return;
    // Made once: every row of a rebuild is checked.
    static const TModuloBalancete::TPartesExigidas k11 = {
        {1, "FUNDO"},    {3, "UNIDADE/SUBUNIDADE ORÇAMENTÁRIA"}, {4, "FUNÇÃO"}, {5, "SUBFUNÇÃO"},
        {6, "PROGRAMA"}, {7, "AÇÃO"}, {9, "NATUREZA DA DESPESA"}, {10, "SUBELEMENTO"}, {11, "FONTE DE RECURSOS"}};
    static const TModuloBalancete::TPartesExigidas k16 = {
        {1, "FUNDO"}, {2, "ATRIBUTO SUPERÁVIT FINANCEIRO"}, {3, "FONTE DE RECURSOS"}};
    // Part 1 is the fund, ahead of the parts listed in Chave, so the unit, second in that list, is
    // part 3 here. Part 2 (`codigoSicom`) and part 8 (written as a blank) are not asked for.
    if (numero == 11)
        return dm.Validar_Partes(tipo, linha, k11);
    if (numero == 16)
        return dm.Validar_Partes(tipo, linha, k16);
    dm.Validar_Linha_Sem_CO(tipo, linha);
}

TModuloBalancete::TRestosAbertos Restos_Da_Conta(TModuloBalancete& dm)
{
    using TDocumento = TModuloBalancete::TDocumentoRestos;
    // Closed first, so that rows opened for an earlier account cannot answer for this one.
    dm.CdsAux2.Close();
    // With `restosVazios` set the document is not even sought, so its absence is not told either.
    if (dm.restosVazios)
        return false;
    // A rebuild reads the document once, and each account walks the same
    // rows with a cursor of its own; outside one it is read at every call.
    const std::shared_ptr<TDocumento> avulso = dm.documentoRestos ? nullptr : std::make_shared<TDocumento>();
    // Outside a rebuild the document belongs to `avulso`, which the function returned below
    // captures by value: that copy keeps the document alive after this method ends. The module is
    // captured by reference and must outlive that function.
    TDocumento& documento = avulso ? *avulso : *dm.documentoRestos;
    // `conferido` and `lido` are separate because existence is asked at once, while the rows wait
    // until they are needed.
    if (!documento.conferido) {
        documento.nome = Retorna_Caminho(QStringLiteral("D")) + QStringLiteral("GAVRO_RESTOS.XML");
        documento.existe = DM && DM->XML_DB_EXISTE(documento.nome, false);
        documento.conferido = true;
    }
    if (!documento.existe) {
        dm.Avisar_Restos_A_Pagar();
        return false;
    }
    // Parsing the rows is most of the cost, and only a detail of an earlier
    // exercise looks them up.
    return TModuloBalancete::TRestosAbertos([&dm, &documento, avulso] {
        if (!documento.lido) {
            DM->LOAD_XML_DB(documento.linhas, documento.nome, false);
            documento.lido = true;
        }
        // `lido` is already set here, so a load that leaves the rows closed is not tried again on
        // the same document.
        if (!documento.linhas.Active())
            return false;
        dm.CdsAux2.CloneCursor(documento.linhas, false, true);
        return dm.CdsAux2.Active();
    });
}

bool Restos_Abertos(TModuloBalancete& dm)
{
    return bool(Restos_Da_Conta(dm));
}

bool Mesmo_Numero(const QString& a, const QString& b)
{
    const std::optional<qint64> x = Regional::TryStrToInt64(a.trimmed());
    const std::optional<qint64> y = Regional::TryStrToInt64(b.trimmed());
    // As whole numbers 0012 and 12 are alike; 12A and 012A are compared as texts and differ.
    if (x && y)
        return *x == *y;
    return a.trimmed() == b.trimmed();
}

bool Buscar_Resto(TModuloBalancete& dm, const QString& ndoc, const QString& ano, TModuloBalancete::TResto& resto)
{
    TClientDataSet& cds = dm.CdsAux2;
    // A number that is no whole number matches no row.
    const std::optional<qint64> numero = Regional::TryStrToInt64(ndoc.trimmed());
    // The rows must already be open in CdsAux2, through the function Restos_Da_Conta returns; with
    // the dataset closed the answer is simply false.
    if (!numero || !cds.Active())
        return false;
    const TField* kwim = cds.FindField(QStringLiteral("NRO_EMP_KWIM"));
    const TField* exercicio = cds.FindField(QStringLiteral("EXERCICIO_EMP"));
    // Both columns are needed to identify a commitment; if either is absent, `resto` is left
    // untouched.
    if (!kwim || !exercicio)
        return false;
    const auto texto = [&cds](const char* nome) {
        const TField* f = cds.FindField(QString::fromLatin1(nome));
        // A column absent from the document gives an empty text, so the commitment is still found.
        return f ? f->AsString() : QString();
    };
    for (const int linha :
         dm.Restos_Com(kwim->FieldName(), TModuloBalancete::TLeituraResto::NumeroDoTexto, *numero)) {
        // `exercicio` reads the current row, so the cursor must move before the year is compared.
        // If number 150 exists in 2021 and 2022 and `ano` is 2022, the first row is passed over
        // and the second fills `resto`. The first match ends the search.
        cds.setRecNo(linha);
        if (Mesmo_Numero(exercicio->AsString(), ano)) {
            resto = {texto("COD_UNIDADE"), texto("COD_UNIDADE_ORIG"), texto("NRO_EMP_SICOM")};
            return true;
        }
    }
    return false;
}

} // namespace DetalhesTipos11a28
