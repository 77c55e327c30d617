-- The trial balance of May 2023 beside the rows of 2024 a year earlier: the
-- collection account 4901 takes 1.840,25 more in May on source 1500000
-- (75.890,40 at the close, as CTB sends it), all of it May's revenue, which
-- the available resources take too.
UPDATE CONPLA_TCE_MES SET DEBIT = DEBIT + 1840.25, SALDO_FINAL = SALDO_FINAL + 1840.25
 WHERE UG = 1 AND BALCO IN ('111110600', '721110000') AND MES = '05';
UPDATE CONPLA_TCE_MES SET CREDI = CREDI + 1840.25, SALDO_FINAL = SALDO_FINAL - 1840.25
 WHERE UG = 1 AND BALCO IN ('411210100', '821110000') AND MES = '05';
UPDATE CONDIA_TCE SET DEBIT = DEBIT + 1840.25
 WHERE UG = 1 AND BALCO = '111110600' AND CONTA = '4901' AND FONGRUPO = '500' AND DATAE = '2023-05-20';
-- The advisory's commitment reinforced by 500,00 on 26 May (EMP 20) moves
-- as much more of the available resources to the committed ones.
UPDATE CONPLA_TCE_MES SET DEBIT = DEBIT + 500, SALDO_FINAL = SALDO_FINAL + 500
 WHERE UG = 1 AND BALCO = '821110000' AND MES = '05';
UPDATE CONPLA_TCE_MES SET CREDI = CREDI + 500, SALDO_FINAL = SALDO_FINAL - 500
 WHERE UG = 1 AND BALCO = '821120000' AND MES = '05';
