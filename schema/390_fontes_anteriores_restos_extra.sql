-- The funding source of the previous exercise's classification (three
-- digits as "01;000": its second, fifth and sixth characters) that an unpaid
-- commitment's rows and an extra-budget item kept when their sources passed
-- to the seven-digit classification.

-- (DESPES.FONTE_TCE_ANT: 387_despesa_fonte_anterior.sql.)
ALTER TABLE EXTRA
  ADD FONTE_TCE_ANT VARCHAR(10);
