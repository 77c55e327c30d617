/*
 * Keeps the DIPR header and its detail rows in memory, one record set per record type of the
 * layout, and moves them between those sets and their stored documents. The header's cursor drives
 * the rest: when it scrolls, the detail sets are filtered to its codDIPR, and a detail row takes
 * that code as it is posted. The carregando flag silences these hooks while rows are loaded or
 * recoded. After carregarXMLs, an edit begins with incluir or alterar, which settle the original
 * code that salvar compares with, and ends with salvar or cancelar. A save writes the details
 * before the header.
 */
#include "lrf/TdmDIPR.h"

#include "core/Configuracao.h"
#include "core/FuncoesMensagens.h"
#include "core/TDM.h"
#include "lrf/DocumentoLRF.h"
#include "platform/base/Exception.h"
#include "platform/db/TFDConnection.h"

namespace TdmDIPR_ {

const QString kPerguntaSalvar = QStringLiteral("Deseja salvar a digitação?");
const QString kPerguntaExcluir = QStringLiteral("Deseja realmente excluir o registro selecionado?");
const QString kPerguntaCancelar = QStringLiteral("Deseja cancelar a digitação sem salvar?");

bool sim(const QString& pergunta)
{
    // An answer other than mrYes counts as a refusal, and the callers then return false.
    return Pergunta(pergunta, mtConfirmation, {mbYes, mbNo}, mbYes) == mrYes;
}

bool editando(const TDataSet& ds)
{
    return ds.State() == TDataSetState::dsInsert || ds.State() == TDataSetState::dsEdit;
}

// The header's code as the detail filter and the stamp take it.
std::optional<int> codigo(const TDataSet& cabecalho)
{
    // A first header still being typed may leave the set counted as empty, so the edit state is
    // checked too; otherwise its code would be missed.
    if (!cabecalho.Active() || (cabecalho.IsEmpty() && !editando(cabecalho)))
        return std::nullopt;
    bool ok = false;
    const int n = cabecalho.FieldByName(QStringLiteral("codDIPR")).AsString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Stored rows by equal field name: a value that is blank is no value.
void copia(TDataSet& origem, TClientDataSet& destino)
{
    // Pairs are made once, before the row loop. A field found on one side alone is left out, so a
    // document with fewer or extra fields still loads and the fields it lacks stay null.
    std::vector<std::pair<TField*, const TField*>> pares;
    for (int i = 0; i < destino.Fields().Count(); ++i)
        if (const TField* o = origem.FindField(destino.Fields()[i].FieldName()))
            pares.emplace_back(&destino.Fields()[i], o);
    for (origem.First(); !origem.Eof(); origem.Next()) {
        destino.Append();
        try {
            for (const auto& [d, o] : pares) {
                if (o->IsNull() || o->AsString().trimmed().isEmpty())
                    continue;
                try {
                    // Text stored for a field that is not text is trimmed and handed over as text,
                    // so the destination field converts it. Other pairs pass the value as it is,
                    // which keeps the spaces of a text field.
                    if (isStringType(o->DataType()) && !isStringType(d->DataType()))
                        d->setAsString(o->AsString().trimmed());
                    else
                        d->setValue(o->Value());
                } catch (const Exception& e) {
                    // Adds the field name, so the message tells which value of the document could
                    // not be converted.
                    throw EConvertError(QStringLiteral("Campo \"%1\": %2").arg(d->FieldName(), e.Message()));
                }
            }
            destino.Post();
        } catch (...) {
            // The half-filled row is dropped before the error goes on, or the set would stay in
            // insert. Rows posted earlier remain.
            if (destino.State() == TDataSetState::dsInsert)
                destino.Cancel();
            throw;
        }
    }
}

int numero(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    // " 12 " gives 12, while "12a" and an empty text raise.
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(codigo.trimmed()));
    return n;
}

QString erro(const QString& inicio, const QString& motivo)
{
    return inicio + Quebra_Linha() + Quebra_Linha() + motivo;
}

} // namespace TdmDIPR_

// The rows of one record type with their layout entry. registro refers into the layout, so the
// layout given to the constructor must outlive this object.
struct TdmDIPR::Conjunto {
    explicit Conjunto(const RegistroDIPR& r) : registro(r) {}
    const RegistroDIPR& registro;
    TClientDataSet cds;
    // Set while rows are posted by loading or recoding. The hooks then do nothing, so stored
    // values are not restamped, recalculated or checked.
    bool carregando = false;
};

TdmDIPR::TdmDIPR(const LeiauteDIPR& leiaute) : m_leiaute(leiaute)
{
    for (const RegistroDIPR& r : m_leiaute.registros) {
        auto c = std::make_unique<Conjunto>(r);
        c->cds.setName(QStringLiteral("cdsDIPR_%1").arg(r.tipo));
        DocumentoLRF::Declara(c->cds, r.campos);
        // The hooks keep this raw pointer. It stays valid when m_conjuntos grows, because the
        // vector moves the unique_ptr and not the Conjunto.
        Conjunto* p = c.get();
        if (r.tipo == 10) {
            c->cds.BeforePost = [p](TDataSet& ds) {
                if (!p->carregando)
                    ds.FieldByName(QStringLiteral("tipoRegistro")).setAsInteger(10);
            };
            c->cds.AfterScroll = [this, p](TDataSet&) {
                if (!p->carregando)
                    filtrarDetalhes();
            };
        } else {
            c->cds.BeforePost = [this, p](TDataSet&) {
                if (!p->carregando)
                    antesDePostarDetalhe(*p);
            };
        }
        m_conjuntos.push_back(std::move(c));
    }
    // Comes last because the report binds to the record sets and reads their declared field types.
    montaRelatorio();
}

TdmDIPR::~TdmDIPR() = default;

TdmDIPR::Conjunto& TdmDIPR::conj(int tipo)
{
    // m_conjuntos is filled in the order of the layout's registros, so one index serves both.
    // Position 0 is taken to be the header: loops over the details start at 1.
    const int i = m_leiaute.indice(tipo);
    if (i < 0)
        throw Exception(QStringLiteral("Tipo de registro inválido: %1").arg(tipo));
    return *m_conjuntos[size_t(i)];
}

TClientDataSet& TdmDIPR::conjunto(int tipo)
{
    return conj(tipo).cds;
}

void TdmDIPR::carregarXMLs()
{
    for (auto& c : m_conjuntos) {
        c->cds.setFiltered(false);
        c->cds.setFilter(QString());
        DocumentoLRF::Declara(c->cds, c->registro.campos);
        c->carregando = true;
        try {
            if (DocumentoLRF::Existe(c->registro.documento)) {
                // The document is read into a set of its own and copied by field, so the fields
                // declared from the layout stay in force whatever the document holds.
                TClientDataSet gravado;
                DM->LOAD_XML_DB(gravado, DocumentoLRF::Caminho(c->registro.documento), false);
                if (gravado.Active())
                    TdmDIPR_::copia(gravado, c->cds);
            }
            // Makes the loaded rows the baseline; a later CancelUpdates would otherwise discard
            // them as pending inserts.
            c->cds.MergeChangeLog();
        } catch (...) {
            c->carregando = false;
            throw;
        }
        c->carregando = false;
        if (c->registro.tipo == 10)
            c->cds.Last();
    }
    m_codigoOriginal.reset();
    // Needed although moving to the last header has already filtered: a detail set loaded after
    // the header had its filter cleared at the top of the loop.
    filtrarDetalhes();
}

void TdmDIPR::filtrarDetalhes()
{
    const int n = TdmDIPR_::codigo(cabecalho()).value_or(-99);
    for (size_t i = 1; i < m_conjuntos.size(); ++i) {
        TClientDataSet& cds = m_conjuntos[i]->cds;
        // A set in edit keeps its filter, so the row being typed stays where it is.
        if (TdmDIPR_::editando(cds))
            continue;
        cds.setFilter(QStringLiteral("codDIPR = ") + QString::number(n));
        cds.setFiltered(true);
    }
}

void TdmDIPR::incluir()
{
    cabecalho().Append();
    // Without an original code, salvar accepts no other header with the typed code and recodes no
    // details.
    m_codigoOriginal.reset();
    filtrarDetalhes();
}

bool TdmDIPR::registroSelecionado(TDataSet& DataSet)
{
    if (DataSet.Active() && !DataSet.IsEmpty())
        return true;
    Mostra_Mensagem(QStringLiteral("Nenhum registro selecionado!"), mtInformation, {mbOK});
    return false;
}

bool TdmDIPR::alterar()
{
    if (!registroSelecionado(cabecalho()))
        return false;
    // Read before the edit can change it: salvar uses it to tell a kept code from a new one and to
    // find the rows to recode.
    m_codigoOriginal = TdmDIPR_::codigo(cabecalho());
    cabecalho().Edit();
    return true;
}

int TdmDIPR::cabecalhosComCodigo(const Variant& codigo)
{
    TClientDataSet todos;
    // The clone shares the rows but has its own cursor, so counting neither moves the header nor
    // disturbs its edit.
    todos.CloneCursor(cabecalho(), true);
    bool ok = false;
    // Going through the number lets "007" match a header with code 7. A null or non-numeric code
    // counts as held by none.
    const int n = codigo.toString().trimmed().toInt(&ok);
    if (!ok)
        return 0;
    int total = 0;
    for (todos.First(); !todos.Eof(); todos.Next())
        if (todos.FieldByName(QStringLiteral("codDIPR")).AsString().trimmed() == QString::number(n))
            ++total;
    return total;
}

// Recodes the matching rows of the detail sets in memory. The filters are left off, so the caller
// has to run filtrarDetalhes afterwards.
void TdmDIPR::levaDetalhes(const Variant& de, const Variant& para)
{
    for (size_t i = 1; i < m_conjuntos.size(); ++i) {
        Conjunto& c = *m_conjuntos[i];
        // Under a filter on codDIPR, a recoded row would drop out of view in the middle of the
        // loop.
        c.cds.setFiltered(false);
        // Without the flag, the post hook would stamp the code itself and could show a check
        // warning for each row moved.
        c.carregando = true;
        try {
            for (c.cds.First(); !c.cds.Eof(); c.cds.Next()) {
                TField& f = c.cds.FieldByName(QStringLiteral("codDIPR"));
                if (!f.IsNull() && f.AsInteger() == int(de.toInt64())) {
                    c.cds.Edit();
                    f.setValue(para);
                    c.cds.Post();
                }
            }
        } catch (...) {
            c.carregando = false;
            throw;
        }
        c.carregando = false;
    }
}

// A refusal by the store becomes an exception, which salvar and salvarDetalhe turn into their
// error message.
void TdmDIPR::gravaDocumento(int tipo)
{
    Conjunto& c = conj(tipo);
    if (DocumentoLRF::TotalRegistros(c.cds) == 0) {
        // The store keeps no empty document; nothing to write.
        c.cds.MergeChangeLog();
        return;
    }
    if (!DocumentoLRF::Grava(c.cds, c.registro.documento, false))
        throw Exception(QStringLiteral("Não foi possível gravar o documento %1.").arg(c.registro.documento));
}

bool TdmDIPR::salvar()
{
    using namespace TdmDIPR_;
    LimparMsgs();
    TClientDataSet& cab = cabecalho();
    if (!editando(cab))
        return false;
    // Takes over what is still pending in the edit controls, so the checks see the values as
    // typed.
    cab.updateRecord();
    // The first failing check ends the save with the header still in edit. The header is passed
    // both as the row and as its header.
    for (const VerificacaoDIPR& v : conj(10).registro.verificacoes) {
        if (v.falha(cab, cab)) {
            MsgErro = v.texto;
            Mensagem_OK(v.texto, mtWarning);
            return false;
        }
    }
    // A code is one header's: two headers with one code would share, and
    // delete, each other's detail rows.
    const Variant novo = cab.FieldByName(QStringLiteral("codDIPR")).Value();
    const bool mesmoCodigo = m_codigoOriginal && int(novo.toInt64()) == *m_codigoOriginal;
    // When a saved header is edited, its stored row is counted too, so a kept code may have one
    // holder. Code 5 kept: count 1, limit 1, accepted. Code 5 changed to 6 while another header
    // has 6: count 1, limit 0, refused.
    if (cabecalhosComCodigo(novo) > (mesmoCodigo ? 1 : 0)) {
        MsgErro = QStringLiteral("Já existe um registro com este Código DIPR!");
        Mensagem_OK(MsgErro, mtWarning);
        return false;
    }
    if (!sim(kPerguntaSalvar))
        return false;
    try {
        // Open detail rows are posted while the header is still in edit, so the hook stamps them
        // with the code now typed there; levaDetalhes then handles rows still under the old one.
        for (int tipo : m_leiaute.tiposDetalhe()) {
            TClientDataSet& d = conjunto(tipo);
            if (editando(d))
                d.Post();
        }
        // A saved header's new code takes its detail rows along, unless
        // another header still holds the old code.
        if (m_codigoOriginal && !mesmoCodigo && cabecalhosComCodigo(Variant(*m_codigoOriginal)) <= 1)
            levaDetalhes(Variant(*m_codigoOriginal), novo);
        for (int tipo : m_leiaute.tiposDetalhe())
            gravaDocumento(tipo);
        cab.Post();
        try {
            gravaDocumento(10);
        } catch (...) {
            // The row is posted but its document was not written, so the header returns to edit
            // before the error is reported.
            cab.Edit();
            throw;
        }
    } catch (const std::exception& e) {
        MsgErro = erro(QStringLiteral("Erro ao tentar salvar o registro! "), QString::fromUtf8(e.what()));
        Mensagem_OK(MsgErro, mtError);
        // levaDetalhes may have stopped with filters off, so they are set again on failure as
        // well.
        filtrarDetalhes();
        return false;
    }
    m_codigoOriginal.reset();
    filtrarDetalhes();
    Mostra_Mensagem(QStringLiteral("Dados Salvos com Sucesso!"), mtInformation, {mbOK});
    return true;
}

bool TdmDIPR::cancelar()
{
    using namespace TdmDIPR_;
    TClientDataSet& cab = cabecalho();
    if (!editando(cab))
        return false;
    if (!sim(kPerguntaCancelar))
        return false;
    try {
        // The question above already covers the details, hence no second one.
        for (int tipo : m_leiaute.tiposDetalhe())
            cancelarDetalhe(tipo, false);
        cab.Cancel();
        // Cancel drops the row being typed; CancelUpdates also reverts posted changes still in the
        // change log.
        cab.CancelUpdates();
    } catch (const std::exception& e) {
        Mensagem_OK(erro(QStringLiteral("Erro ao tentar cancelar a digitação! "), QString::fromUtf8(e.what())),
                    mtError);
        return false;
    }
    m_codigoOriginal.reset();
    return true;
}

bool TdmDIPR::excluir()
{
    using namespace TdmDIPR_;
    TClientDataSet& cab = cabecalho();
    if (!registroSelecionado(cab))
        return false;
    if (!sim(kPerguntaExcluir))
        return false;
    try {
        // The loop below empties whatever the detail sets show, so they must be filtered to this
        // header first.
        filtrarDetalhes();
        // The detail rows go with the last header of their code.
        const Variant cod = cab.FieldByName(QStringLiteral("codDIPR")).Value();
        if (cod.isNull() || cabecalhosComCodigo(cod) <= 1) {
            for (int tipo : m_leiaute.tiposDetalhe()) {
                TClientDataSet& d = conjunto(tipo);
                // Each pass deletes one row and updates the document. A failure throws before the
                // header itself is deleted.
                while (!d.IsEmpty()) {
                    d.First();
                    if (!excluirDetalhe(tipo, false))
                        throw Exception(QStringLiteral("Não foi possível gravar o documento %1.")
                                            .arg(conj(tipo).registro.documento));
                }
            }
        }
        cab.Delete();
        const QString& doc = conj(10).registro.documento;
        // The total is asked instead of IsEmpty, which would also be true when filtrarEntidade
        // hides the remaining headers.
        bool ok = DocumentoLRF::TotalRegistros(cab) > 0 ? DocumentoLRF::Grava(cab, doc, true)
                                                        : DocumentoLRF::Exclui(doc);
        if (!ok)
            throw Exception(QStringLiteral("Não foi possível gravar o documento %1.").arg(doc));
        cab.MergeChangeLog();
    } catch (const std::exception& e) {
        Mensagem_OK(erro(QStringLiteral("Erro ao tentar excluir o registro! "), QString::fromUtf8(e.what())), mtError);
        return false;
    }
    Mostra_Mensagem(QStringLiteral("Registro excluído com sucesso!"), mtInformation, {mbOK});
    return true;
}

void TdmDIPR::incluirDetalhe(int tipoRegistro)
{
    conjunto(tipoRegistro).Append();
}

bool TdmDIPR::alterarDetalhe(int tipoRegistro)
{
    // The header (index 0) and a type the layout lacks (negative index) return true untouched,
    // without the exception conjunto would raise for the latter.
    if (m_leiaute.indice(tipoRegistro) <= 0)
        return true;
    TClientDataSet& d = conjunto(tipoRegistro);
    if (!registroSelecionado(d))
        return false;
    d.Edit();
    return true;
}

// False stands alike for a declined question, no selected row and a store failure; excluir skips
// the question and takes it as a failed write.
bool TdmDIPR::excluirDetalhe(int tipoRegistro, bool pergunta)
{
    using namespace TdmDIPR_;
    if (pergunta && !sim(kPerguntaExcluir))
        return false;
    Conjunto& c = conj(tipoRegistro);
    if (!registroSelecionado(c.cds))
        return false;
    c.cds.Delete();
    // Rows of other headers remain: the document is rewritten with them;
    // none of any header: it goes.
    const bool ok = DocumentoLRF::TotalRegistros(c.cds) > 0 ? DocumentoLRF::Grava(c.cds, c.registro.documento, true)
                                                            : DocumentoLRF::Exclui(c.registro.documento);
    c.cds.MergeChangeLog();
    return ok;
}

bool TdmDIPR::salvarDetalhe(int tipoRegistro, bool pergunta)
{
    using namespace TdmDIPR_;
    if (pergunta && !sim(kPerguntaSalvar))
        return false;
    TClientDataSet& d = conjunto(tipoRegistro);
    try {
        // With no row in edit, the document is still written from the posted rows.
        if (editando(d))
            d.Post();
        gravaDocumento(tipoRegistro);
    } catch (const std::exception& e) {
        MsgErro = erro(QStringLiteral("Erro ao tentar salvar o registro! "), QString::fromUtf8(e.what()));
        Mensagem_OK(MsgErro, mtError);
        return false;
    }
    return true;
}

bool TdmDIPR::cancelarDetalhe(int tipoRegistro, bool pergunta)
{
    using namespace TdmDIPR_;
    if (pergunta && !sim(kPerguntaCancelar))
        return false;
    TClientDataSet& d = conjunto(tipoRegistro);
    if (editando(d))
        d.Cancel();
    d.CancelUpdates();
    return true;
}

void TdmDIPR::calculaDIPR30_ValorRepassado()
{
    if (!m_leiaute.calculaRepassado)
        return;
    TClientDataSet& d = conjunto(30);
    if (!TdmDIPR_::editando(d))
        return;
    const auto valor = [&](const char* nome) {
        const TField& f = d.FieldByName(QString::fromLatin1(nome));
        return f.IsNull() ? Decimal() : f.AsCurrency();
    };
    // For example, 1000.00 + 10.00 + 20.00 + 5.00 - 100.00 gives 935.00.
    d.FieldByName(QStringLiteral("valorOriginalRepassado"))
        .setAsCurrency(valor("valorOriginal") + valor("valorJuros") + valor("valorMulta") + valor("valorAtuMonetaria")
                       - valor("valorDeducoes"));
}

void TdmDIPR::antesDePostarDetalhe(Conjunto& c)
{
    TClientDataSet& linha = c.cds;
    TClientDataSet& cab = cabecalho();
    linha.FieldByName(QStringLiteral("tipoRegistro")).setAsInteger(c.registro.tipo);
    const TField& codigo = cab.FieldByName(QStringLiteral("codDIPR"));
    // The code comes from the header's current record, even one still being typed; 0 is stored
    // when it has none.
    linha.FieldByName(QStringLiteral("codDIPR")).setAsInteger(cab.Active() && !codigo.IsNull() ? codigo.AsInteger() : 0);
    // The amount passed on is derived from its parts, whatever was typed.
    if (c.registro.tipo == 30)
        calculaDIPR30_ValorRepassado();
    // Checked after the stamps and the calculation, so the final values are judged. The first
    // failure shows the one warning and the post goes on.
    for (const VerificacaoDIPR& v : c.registro.verificacoes) {
        if (v.falha(linha, cab)) {
            Mensagem_OK(v.texto, mtWarning);
            break;
        }
    }
}

QString TdmDIPR::nomeEntidade(const QString& codigo)
{
    // Converted before the connection is looked at, so a bad code raises even without a database.
    const int n = TdmDIPR_::numero(codigo);
    if (!Conexao())
        return QString();
    return Conexao()
        ->ExecSQLScalar(QStringLiteral("SELECT FIRST 1 NOME FROM TABEMPRESA T WHERE T.EMPRESA = :EMPRESA ")
                            + Filtro_DB(QStringLiteral("T"), QStringLiteral("AND")),
                        {Variant(qint64(n))})
        .toString();
}

void TdmDIPR::filtrarEntidade(const QString& codigo)
{
    const int n = TdmDIPR_::numero(codigo);
    TClientDataSet& cab = cabecalho();
    // Built from the parsed number and not from the typed text: " 12 " gives "entidade = 12". The
    // filter stays until carregarXMLs clears it or another call replaces it.
    cab.setFilter(QStringLiteral("entidade = ") + QString::number(n));
    cab.setFiltered(true);
    // The filter can change which header is current, so the details have to follow.
    filtrarDetalhes();
}
