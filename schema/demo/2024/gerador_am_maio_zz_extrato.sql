-- The bank's statements of the city hall's accounts up to May, as the user
-- imports them for the bank reconciliation: every entry the bank has seen is
-- on its statement on the day it was made, booked by the bank and matched
-- with its book entry that day, the opening balance carried by the bank on
-- the exercise's first day; the entries the bank has not seen by the month
-- end (the fines' and the FUNDEB yield's collections of 31 May) are on no
-- statement. Named to run after every script that writes the book.
INSERT INTO ORDCAIBANCO (PK_ORDCAIBANCO, DB, NLANC, CONTA, DTCONTABILIZADO, DTCONCILIA, CREDI, DEBIT, CHEQN, NOME,
                         TIPODOCFINAN)
SELECT 500000 + O.REG, O.DB, O.REG, O.CONTA, COALESCE(O.DTCONCILIA, O.DTLAN), COALESCE(O.DTCONCILIA, O.DTLAN), O.CREDI,
       O.DEBIT, O.CHEQN, O.NOME, O.TIPODOCFINAN
FROM ORDCAI O JOIN DESCON D ON D.CONTA = O.CONTA
WHERE D.EMPRESA = 1 AND D.TIPOCONTABANCARIA_MA <> 0 AND O.DTLAN <= '2024-05-31'
  AND (O.DTCONCILIA <= '2024-05-31' OR O.NOME LIKE 'Saldo de B%');
