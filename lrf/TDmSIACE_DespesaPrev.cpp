// DESPESAPREV.TXT: the pension regime's expense of each month of the
// bimester, from the monthly annex 4 documents and the database.
#include "core/TDM.h"
#include "lrf/TDmSIACE.h"
#include "platform/db/TFDQuery.h"

// Fills CdsPrevDesp for both months and writes it, combining the annex 4 documents with database
// totals. The documents supply most fields by name through rules, while the database supplies
// fields 7, 8 and 10 for the pension entities. The order matters: rows are created first, since
// the document pass skips kinds without a row, and the database totals come last, since the
// document pass sets their fields to zero. Without both months' documents no file is produced.
const TEsquemaSIACE& TDmSIACE::EsquemaDespesaPrev()
{
    static const TEsquemaSIACE e = [] {
        TEsquemaSIACE s;
        s.nome = QStringLiteral("DESPESAPREV.TXT");
        s.tipos = {{QStringLiteral("1"), QStringLiteral("DOTAC"), true},
                   {QStringLiteral("2"), QStringLiteral("ALTDO")},
                   {QStringLiteral("4"), QStringLiteral("VALOR")}};
        // Only the fields that consultaDespesaPrev fills have a number. The other names of the
        // layout are reached directly by name, from the rules and the list of zeroed fields in
        // geraDespesaPrev.
        s.campos = {{7, QStringLiteral("despInvestimentos")},
                    {8, QStringLiteral("despInversoesFinanceiras")},
                    {10, QStringLiteral("despReservaContingencia")}};
        s.layout = {TEsquemaSIACE::mes(),
                    TEsquemaSIACE::valor("despAdmGeral"),
                    TEsquemaSIACE::valor("despPrevSocial"),
                    TEsquemaSIACE::valor("despPrevSocInatPens"),
                    TEsquemaSIACE::valor("outrasDespCorrentes"),
                    TEsquemaSIACE::valor("despInvestimentos"),
                    TEsquemaSIACE::valor("despInversoesFinanceiras"),
                    TEsquemaSIACE::valor("despesasPrevIntra"),
                    TEsquemaSIACE::valor("despReservaContingencia"),
                    TEsquemaSIACE::tipo(),
                    TEsquemaSIACE::valor("despOutrasReservas"),
                    TEsquemaSIACE::valor("despCorrentes"),
                    TEsquemaSIACE::valor("despCapital"),
                    TEsquemaSIACE::valor("outrosBeneficios"),
                    TEsquemaSIACE::valor("contPrevidenciaria"),
                    TEsquemaSIACE::valor("outrasDespesas")};
        s.pontoFinal = true;
        return s;
    }();
    return e;
}

TEsquemaSIACE::Resultado TDmSIACE::consultaDespesaPrev(const QDate& inicio, const QDate& fim)
{
    // The entity filter is applied in the loops, not in the SQL. With no pension entity registered
    // the set is empty, each row is dropped and the result comes back empty.
    const QSet<int> rpps = entidadesPrevidencia();
    // Turns the expense group into a field number: 4 into 7, 5 into 8, 9 into 10. Any other group
    // gives 0, which both loops take as a row to skip.
    auto campo = [](const QString& grupo) {
        return grupo == QLatin1String("4") ? 7 : grupo == QLatin1String("5") ? 8 : grupo == QLatin1String("9") ? 10 : 0;
    };
    TEsquemaSIACE::Resultado r;
    TFDQuery q(&DM->Conexao);
    // The period is tested against the date in VIEWLIQ, not the commitment's own. A commitment of
    // January liquidated in February therefore counts in February.
    q.setSQL(QStringLiteral("SELECT D.EMPRESA, D.GRUPO, L.VADEM FROM VIEWLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP "
                            "INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE L.DATAE BETWEEN :DTINI AND :DTFIM"));
    q.ParamByName(QStringLiteral("DTINI")).setAsDate(inicio);
    q.ParamByName(QStringLiteral("DTFIM")).setAsDate(fim);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const int c = campo(q.FieldByName(QStringLiteral("GRUPO")).AsString().trimmed());
        if (c && rpps.contains(q.FieldByName(QStringLiteral("EMPRESA")).AsInteger())) {
            const TField& v = q.FieldByName(QStringLiteral("VADEM"));
            // A null amount counts as zero but still creates the entry for the field.
            r[c][QStringLiteral("VALOR")] += v.IsNull() ? Decimal() : v.AsBCD();
        }
    }
    TFDQuery n(&DM->Conexao);
    n.setSQL(QStringLiteral("SELECT D.EMPRESA, D.GRUPO, N.DOTAC, N.ALTDO FROM DESPESA_NIVEL(:DTINI, :DTFIM) N "
                            "INNER JOIN DESDIS D ON D.FICHA = N.FICHA"));
    n.ParamByName(QStringLiteral("DTINI")).setAsDate(inicio);
    n.ParamByName(QStringLiteral("DTFIM")).setAsDate(fim);
    n.Open();
    // The count covers both queries at once, so q is still open here and n has to be opened before
    // this call.
    consultaAberta(q.RecordCount() + n.RecordCount());
    for (n.First(); !n.Eof(); n.Next()) {
        const int c = campo(n.FieldByName(QStringLiteral("GRUPO")).AsString().trimmed());
        if (c && rpps.contains(n.FieldByName(QStringLiteral("EMPRESA")).AsInteger())) {
            const TField& d = n.FieldByName(QStringLiteral("DOTAC"));
            const TField& a = n.FieldByName(QStringLiteral("ALTDO"));
            const Decimal dotac = d.IsNull() ? Decimal() : d.AsBCD();
            r[c][QStringLiteral("DOTAC")] += dotac;
            // Kind 2 carries the updated budget, not the bare change: DOTAC 800 with ALTDO 50
            // gives 850, and a null ALTDO leaves 800.
            r[c][QStringLiteral("ALTDO")] += dotac + (a.IsNull() ? Decimal() : a.AsBCD());
        }
    }
    return r;
}

void TDmSIACE::geraDespesaPrev()
{
    // Leaves before NomeArquivo changes or the file is opened, so a stopped run or an absent
    // document leaves no empty file behind.
    if (PararProgresso || !anexos4Existem())
        return;
    NomeArquivo = QStringLiteral("DESPESAPREV.TXT");
    if (!abreArquivo())
        return;
    const TEsquemaSIACE& e = EsquemaDespesaPrev();
    CdsPrevDesp.limpa();
    e.criaLinhas(CdsPrevDesp, MES1);
    e.criaLinhas(CdsPrevDesp, MES2);
    const std::vector<RegraDocumento> regras = {
        {{35}, QStringLiteral("despAdmGeral")},
        {{38}, QStringLiteral("despPrevSocial")},
        {{40, 41, 44, 45}, QStringLiteral("despPrevSocInatPens"), true},
        {{47}, QStringLiteral("outrasDespCorrentes")},
        {{47}, QStringLiteral("outrasDespesas")},
        {{36}, QStringLiteral("despCorrentes")},
        {{37}, QStringLiteral("despCapital")},
        {{42, 46}, QStringLiteral("outrosBeneficios"), true},
        {{48}, QStringLiteral("contPrevidenciaria")},
    };
    // These fields are set to zero by the document pass, so they hold 0 even when the database has
    // nothing for them. Three of them are filled again by consultaDespesaPrev; despesasPrevIntra
    // and despOutrasReservas stay at zero.
    const QStringList limpos = {QStringLiteral("despInvestimentos"), QStringLiteral("despInversoesFinanceiras"),
                                QStringLiteral("despesasPrevIntra"), QStringLiteral("despReservaContingencia"),
                                QStringLiteral("despOutrasReservas")};
    // Names the document column read for each value kind. passesDocumento looks kinds 1, 2 and 4
    // up with at(), which throws if one is missing here.
    const std::map<QString, QString> colunas = {{QStringLiteral("1"), QStringLiteral("PREV_INICIAL")},
                                                {QStringLiteral("2"), QStringLiteral("PREV_ATUAL")},
                                                {QStringLiteral("4"), QStringLiteral("EMPENHADO")}};
    passesDocumento(CdsPrevDesp, MES1, regras, limpos, colunas);
    passesDocumento(CdsPrevDesp, MES2, regras, limpos, colunas);
    // Has to follow the document passes: run earlier, its totals for investments, financial
    // inversions and the contingency reserve would be overwritten with zero.
    e.distribuiMes(CdsPrevDesp, MES1, consultaDespesaPrev(DTINI1, DTFIM1));
    e.distribuiMes(CdsPrevDesp, MES2, consultaDespesaPrev(DTINI2, DTFIM2));
    gravaTabela(e, CdsPrevDesp);
    fechaArquivo();
}
