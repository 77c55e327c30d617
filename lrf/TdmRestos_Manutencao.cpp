// One-off corrections of this year's unpaid-commitment rows: a CSV merge, the
// commitment numbers of 2014 to 2016 and the units of origin from last
// year's inscription. Each works on the dataset only; saving stores it.
#include "lrf/TdmRestos.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "lrf/DocumentoIDERP.h"
#include "platform/base/Exception.h"
#include "platform/dataset/TDataSetModel.h"
#include "platform/text/Codec.h"
#include "platform/ui/IDialogService.h"

#include <QFile>
#include <QFileInfo>
#include <map>
#include <tuple>

namespace TdmRestos_Manutencao_ {

QString textoDe(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

// The CSV's columns, by position.
const char* const kColunas[] = {"TIPO_REGISTRO", "ENTIDADE",      "NRO_EMP_KWIM",     "UNIDADE_TCE",
                                "UNIDADE_ORIGEM_TCE", "NRO_EMP_TCE", "EXERCICIO_EMP", "DATA_EMP",
                                "VALOR_ORIGEM_EMP", "SALDO_ANT_PROC", "SALDO_ANT_NPROC"};
constexpr int kCampos = 11;
// The columns (0-based) a line is matched by, in the key's order.
const int kChave[] = {0, 1, 2, 5, 6, 7};

// The lines of the file: every line is data; the break after the last one
// makes no line of its own.
QStringList linhas(const QByteArray& bytes)
{
    static const QRegularExpression quebra(QStringLiteral("\r\n|\n|\r"));
    QStringList r = Codec::decodeTextFile(bytes).split(quebra);
    if (!r.isEmpty() && r.last().isEmpty())
        r.removeLast();
    return r;
}

// Why line `n` (from 1) stopped the import.
void recusaLinha(int n, const QString& motivo)
{
    Mostra_Mensagem(TDataSetModel::TextoNaLinha(n, motivo) + Quebra_Linha()
                        + QStringLiteral("A importação parou nesta linha; nenhum campo dela foi importado."),
                    mtError, {mbOK});
}

using ChaveUnidade = std::tuple<int, int, QDate>;

} // namespace TdmRestos_Manutencao_

bool TdmRestos::importaCSV()
{
    OpenFilesRequest pedido;
    pedido.caption = QStringLiteral("Selecione o arquivo CSV de Restos a Pagar");
    const QStringList arquivos = DialogService().ChooseFiles(pedido);
    if (arquivos.isEmpty())
        return false;
    return importaCSV(arquivos.first());
}

bool TdmRestos::importaCSV(const QString& arquivo)
{
    using namespace TdmRestos_Manutencao_;
    QFile f(arquivo);
    if (!QFileInfo(arquivo).isFile() || !f.open(QIODevice::ReadOnly)) {
        Mostra_Mensagem(QStringLiteral("O arquivo \"%1\" não foi encontrado!").arg(QFileInfo(arquivo).fileName()),
                        mtInformation, {mbOK});
        return false;
    }
    QStringList lidas;
    try {
        lidas = linhas(f.readAll());
    } catch (const Exception& e) {
        Mostra_Mensagem(QStringLiteral("O arquivo \"%1\" não pode ser lido: %2")
                            .arg(QFileInfo(arquivo).fileName(), e.Message()),
                        mtError, {mbOK});
        return false;
    }
    f.close();
    if (!cdsRestos.Active())
        abreCdsRestos();
    const LoteDB lote(*this);

    struct Ordem {
        TClientDataSet& cds;
        // However the import ends, the rows are left in this order, from the first.
        ~Ordem()
        {
            cds.setIndexFieldNames(QStringLiteral("EXERCICIO_EMP;NRO_EMP_TCE;DATA_EMP"));
            cds.First();
        }
    } ordem{cdsRestos};

    std::vector<TField*> campos;
    for (const char* c : kColunas)
        campos.push_back(&cdsRestos.FieldByName(QString::fromLatin1(c)));
    cdsRestos.setIndexFieldNames(QStringLiteral("TIPO_REGISTRO;ENTIDADE;NRO_EMP_KWIM;NRO_EMP_TCE;EXERCICIO_EMP;DATA_EMP"));
    for (int n = 0; n < lidas.size(); ++n) {
        const QStringList valores = lidas[n].split(QLatin1Char(';'));
        if (valores.size() < kCampos) {
            Mostra_Mensagem(QStringLiteral("A linha %1 do arquivo tem %2 campo(s); são necessários %3. A importação "
                                           "parou nesta linha.")
                                .arg(n + 1)
                                .arg(valores.size())
                                .arg(kCampos),
                            mtError, {mbOK});
            return false;
        }
        // Every value of the line is converted before the row is touched, so
        // a refused one leaves no row half filled.
        std::vector<Variant> convertidos;
        try {
            for (int i = 0; i < kCampos; ++i)
                convertidos.push_back(campos[size_t(i)]->storageOf(Variant(valores[i])));
        } catch (const Exception& e) {
            recusaLinha(n + 1, e.Message());
            return false;
        }
        std::vector<Variant> chave;
        for (int i : kChave)
            chave.push_back(convertidos[size_t(i)]);
        try {
            if (cdsRestos.FindKey(chave)) {
                cdsRestos.Edit();
                for (int i : {3, 4})
                    campos[size_t(i)]->setValue(convertidos[size_t(i)]);
            } else {
                cdsRestos.Append();
                for (int i = 0; i < kCampos; ++i)
                    campos[size_t(i)]->setValue(convertidos[size_t(i)]);
            }
            cdsRestos.Post();
        } catch (const Exception& e) {
            cdsRestos.Cancel();
            recusaLinha(n + 1, e.Message());
            return false;
        }
    }
    Mostra_Mensagem(QStringLiteral("Registros importados com sucesso!!!"), mtInformation, {mbOK});
    return true;
}

void TdmRestos::ajustaNempg(const QString& entidade)
{
    using namespace TdmRestos_Manutencao_;
    if (!cdsRestos.Active())
        return;
    bool numero = false;
    const int e = entidade.trimmed().toInt(&numero);
    cdsRestos.DisableControls();
    try {
        cdsRestos.setFiltered(false);
        cdsRestos.OnFilterRecord = [numero, e](TDataSet& d, bool& aceita) {
            const int exercicio = d.FieldByName(QStringLiteral("EXERCICIO_EMP")).AsInteger();
            aceita = numero && !d.FieldByName(QStringLiteral("ENTIDADE")).IsNull()
                     && d.FieldByName(QStringLiteral("ENTIDADE")).AsInteger() == e && exercicio >= 2014
                     && exercicio <= 2016;
        };
        cdsRestos.setFiltered(true);
        TField& nro = cdsRestos.FieldByName(QStringLiteral("NRO_EMP_KWIM"));
        for (cdsRestos.First(); !cdsRestos.Eof(); cdsRestos.Next()) {
            const QString exercicio = cdsRestos.FieldByName(QStringLiteral("EXERCICIO_EMP")).AsString();
            cdsRestos.Edit();
            nro.setAsInteger(nro.AsInteger() * 100 + exercicio.mid(2, 2).toInt());
            cdsRestos.Post();
        }
        // Every row shows again; the entity's restriction returns when its edit is left.
        cdsRestos.setFiltered(false);
        cdsRestos.OnFilterRecord = nullptr;
        cdsRestos.EnableControls();
        Mostra_Mensagem(QStringLiteral("Números dos empenhos ajustados!"), mtInformation, {mbOK});
    } catch (const std::exception& ex) {
        if (cdsRestos.State() == TDataSetState::dsEdit)
            cdsRestos.Cancel();
        cdsRestos.setFiltered(false);
        cdsRestos.OnFilterRecord = nullptr;
        cdsRestos.EnableControls();
        Mostra_Mensagem(QStringLiteral("O Seguinte erro ocorreu: ") + Quebra_Linha() + textoDe(ex), mtError, {mbOK});
    }
}

void TdmRestos::ajustaUnidOriginalRSP()
{
    using namespace TdmRestos_Manutencao_;
    if (DM)
        DM->ShowCarregando(true, QStringLiteral("Aguarde..."));
    try {
        const QString nome = getCaminhoDB(QStringLiteral("BA")) + DocumentoIDERP::Nome;
        bool encontrado = false;
        if (DM && DM->XML_DB_EXISTE(nome, true)) {
            TClientDataSet anterior;
            DM->LOAD_XML_DB(anterior, nome, true);
            encontrado = anterior.Active();
            // Last year's units by entity, commitment and date; the first row of a key wins.
            std::map<ChaveUnidade, QString> unidades;
            if (encontrado)
                for (anterior.First(); !anterior.Eof(); anterior.Next())
                    unidades.emplace(ChaveUnidade{anterior.FieldByName(QStringLiteral("EMPRESA")).AsInteger(),
                                                  anterior.FieldByName(QStringLiteral("NEMPG")).AsInteger(),
                                                  anterior.FieldByName(QStringLiteral("DATAE")).AsDate()},
                                     anterior.FieldByName(QStringLiteral("UNIDADE")).AsString());
            if (!unidades.empty() && cdsRestos.Active()) {
                TField& origem = cdsRestos.FieldByName(QStringLiteral("UNIDADE_ORIGEM_TCE"));
                for (cdsRestos.First(); !cdsRestos.Eof(); cdsRestos.Next()) {
                    const auto u = unidades.find(ChaveUnidade{cdsRestos.FieldByName(QStringLiteral("ENTIDADE")).AsInteger(),
                                                              cdsRestos.FieldByName(QStringLiteral("NRO_EMP_KWIM")).AsInteger(),
                                                              cdsRestos.FieldByName(QStringLiteral("DATA_EMP")).AsDate()});
                    if (u == unidades.end())
                        continue;
                    cdsRestos.Edit();
                    origem.setAsString(u->second);
                    cdsRestos.Post();
                }
            }
        }
        if (DM)
            DM->ShowCarregando(false, QString());
        if (encontrado)
            Mostra_Mensagem(QStringLiteral("Unidades ajustadas com sucesso!"), mtInformation, {mbOK});
        else
            Mostra_Mensagem(QStringLiteral("A inscrição de Restos a Pagar (GAVRO_IDERP.XML) do exercício anterior não "
                                           "foi encontrada. Nenhuma unidade foi ajustada."),
                            mtWarning, {mbOK});
    } catch (const std::exception& ex) {
        if (cdsRestos.State() == TDataSetState::dsEdit)
            cdsRestos.Cancel();
        if (DM)
            DM->ShowCarregando(false, QString());
        Mostra_Mensagem(QStringLiteral("O Seguinte erro ocorreu: ") + textoDe(ex), mtWarning, {mbOK});
    }
}
