#pragma once
// What the registration modules and their windows do alike when they store
// the typed rows: one copy, so a save behaves the same in every window.
#include "platform/dataset/TClientDataSet.h"
#include "platform/db/TFDConnection.h"

#include <QString>

#include <exception>
#include <functional>
#include <vector>

// The dataset is being edited or a row is being inserted.
bool EmEdicao(const TDataSet& ds);

// The text to show of an error: an Exception's own message, else what().
QString TextoDe(const std::exception& e);

// Rolls back the open transaction, if any. A failing rollback is swallowed:
// the error that stopped the work is the one to report.
void DesfazTransacao(TFDConnection& conexao);

// Applies the pending changes of `dados`, in their order, in one transaction
// (opened here when none is; `aoAbrir` runs once it is). `recusados` takes
// the count of refused rows as soon as they are applied; with any refused
// nothing is stored: the rollback puts every change back, pending, and the
// answer is false. Otherwise `antesDeConfirmar` runs in the transaction, it
// is committed and the answer is true. An error rolls back (see
// DesfazTransacao) and goes on to the caller.
bool AplicaNumaTransacao(TFDConnection& conexao, const std::vector<TClientDataSet*>& dados, int& recusados,
                         const std::function<void()>& aoAbrir = {},
                         const std::function<void()>& antesDeConfirmar = {});
