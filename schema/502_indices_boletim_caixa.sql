-- The cash-bulletin analysis sums the cash book, the revenue postings and the
-- payments of the days of its period, by day: these serve its range of days,
-- so that December reads December, not the whole year. Like 490, they index
-- the cast the range is written on (revenue's is 501's), so that the queries
-- that find these rows by account or commitment beside a date keep their plans.

CREATE INDEX IX_ORDCAI_DIA ON ORDCAI COMPUTED BY (CAST(DTLAN AS DATE));
CREATE INDEX IX_DESPES_PAGAMENTO ON DESPES COMPUTED BY (CAST(DTPAG AS DATE));
CREATE INDEX IX_DESSUB_PAGAMENTO ON DESSUB COMPUTED BY (CAST(DTPAG AS DATE));
