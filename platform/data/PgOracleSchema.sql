-- The Oracle built-ins on the server, as the embedded engine answers them
-- (SqliteOracleFunctions.cpp): what orafce gives is used where it answers
-- the same; the rest is written here. Installed once per database by the
-- driver, replaced when this text changes. Text results are NULL instead of
-- empty, as Oracle keeps no empty strings.

CREATE EXTENSION IF NOT EXISTS orafce;
CREATE SCHEMA IF NOT EXISTS zelta_ora;
CREATE SCHEMA IF NOT EXISTS zelta_dates;
CREATE SCHEMA IF NOT EXISTS zelta;
CREATE SCHEMA IF NOT EXISTS zelta_ven;
CREATE SCHEMA IF NOT EXISTS zelta_fin;
CREATE SCHEMA IF NOT EXISTS zelta_mat;
CREATE SCHEMA IF NOT EXISTS zelta_fis;
CREATE SCHEMA IF NOT EXISTS zelta_ger;
CREATE SCHEMA IF NOT EXISTS zelta_pec;
CREATE SCHEMA IF NOT EXISTS zelta_rh;
CREATE SCHEMA IF NOT EXISTS zelta_pdv;
CREATE SCHEMA IF NOT EXISTS zelta_nfe;
CREATE SCHEMA IF NOT EXISTS zelta_pcp;
CREATE SCHEMA IF NOT EXISTS zelta_fro;
CREATE SCHEMA IF NOT EXISTS zelta_coop;
CREATE SCHEMA IF NOT EXISTS zelta_agr;
CREATE SCHEMA IF NOT EXISTS zelta_acad;
CREATE SCHEMA IF NOT EXISTS zelta_man;

-- One row; updatable, so that "UPDATE DUAL SET DUMMY = DUMMY" changes one
-- row as on Oracle (orafce's DUAL is a read-only view).
CREATE TABLE IF NOT EXISTS zelta_ora.dual (dummy varchar(1));
INSERT INTO zelta_ora.dual (dummy) SELECT 'X' WHERE NOT EXISTS (SELECT 1 FROM zelta_ora.dual);

-- ---------------------------------------------------------------- session

CREATE OR REPLACE FUNCTION zelta_ora.nn(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF($1, '') $$;

-- SYSDATE: the session's clock when the client fixed one, else the server's.
CREATE OR REPLACE FUNCTION zelta_ora.sysdate() RETURNS timestamp
LANGUAGE sql STABLE AS $$
  SELECT COALESCE(CAST(NULLIF(current_setting('zelta.now', true), '') AS timestamp),
                  date_trunc('second', CAST(statement_timestamp() AS timestamp)))
$$;

CREATE OR REPLACE FUNCTION zelta_ora.usr() RETURNS text
LANGUAGE sql STABLE AS $$ SELECT NULLIF(current_setting('zelta.user', true), '') $$;

CREATE OR REPLACE FUNCTION zelta_ora.uid() RETURNS bigint
LANGUAGE sql STABLE AS $$
  SELECT CAST(NULLIF(current_setting('zelta.uid', true), '') AS bigint)
$$;

-- ROWNUM outside a limit: one counter per place in the statement, started
-- again on each run (run is a number the driver gives each execution).
CREATE OR REPLACE FUNCTION zelta_ora.rownum(run bigint, site integer) RETURNS bigint
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  key text := 'zelta.rownum_' || site;
  n bigint;
BEGIN
  IF current_setting(key || '_run', true) IS DISTINCT FROM CAST(run AS text) THEN
    PERFORM set_config(key || '_run', CAST(run AS text), false);
    n := 1;
  ELSE
    n := CAST(current_setting(key) AS bigint) + 1;
  END IF;
  PERFORM set_config(key, CAST(n AS text), false);
  RETURN n;
END $$;

-- ---------------------------------------------------------------- sequences

CREATE OR REPLACE FUNCTION zelta_ora.sequence(seq text) RETURNS regclass
LANGUAGE plpgsql STABLE AS $$
DECLARE
  r regclass;
BEGIN
  IF seq !~ '^[A-Za-z_][A-Za-z0-9_$#]*(\.[A-Za-z_][A-Za-z0-9_$#]*)?$' THEN
    RAISE EXCEPTION 'ORA-02289: sequence does not exist' USING ERRCODE = '42P01';
  END IF;
  r := to_regclass(lower(seq));
  IF r IS NULL OR (SELECT relkind FROM pg_class WHERE oid = r) <> 'S' THEN
    RAISE EXCEPTION 'ORA-02289: sequence does not exist' USING ERRCODE = '42P01';
  END IF;
  RETURN r;
END $$;

CREATE OR REPLACE FUNCTION zelta_ora.nextval(seq text) RETURNS bigint
LANGUAGE sql VOLATILE AS $$ SELECT pg_catalog.nextval(zelta_ora.sequence(seq)) $$;

CREATE OR REPLACE FUNCTION zelta_ora.currval(seq text) RETURNS bigint
LANGUAGE plpgsql VOLATILE AS $$
DECLARE
  r regclass := zelta_ora.sequence(seq);
  shown text;
BEGIN
  RETURN pg_catalog.currval(r);
EXCEPTION WHEN object_not_in_prerequisite_state THEN
  SELECT CASE WHEN n.nspname = 'public' THEN upper(c.relname)
              ELSE upper(n.nspname) || '.' || upper(c.relname) END
    INTO shown
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = r;
  RAISE EXCEPTION 'ORA-08002: sequence %.CURRVAL is not yet defined in this session', shown
    USING ERRCODE = '55000';
END $$;

-- ---------------------------------------------------------------- dates as days

-- Dates count days since 1899-12-30 with the time as fraction, as the
-- modules do: d + 1, d - 0.5, d1 - d2.
CREATE OR REPLACE FUNCTION zelta_ora.date_plus(timestamp, numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $1 + $2 * interval '1 day' $$;
CREATE OR REPLACE FUNCTION zelta_ora.date_plus(numeric, timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $2 + $1 * interval '1 day' $$;
CREATE OR REPLACE FUNCTION zelta_ora.date_minus(timestamp, numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $1 - $2 * interval '1 day' $$;
CREATE OR REPLACE FUNCTION zelta_ora.date_diff(timestamp, timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT extract(epoch FROM $1 OPERATOR(pg_catalog.-) $2) / 86400
$$;

-- The operators live in a schema of their own, ahead of pg_catalog on the
-- connection's search path; everything else is called by its full name.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_operator o JOIN pg_namespace n ON n.oid = o.oprnamespace
                 WHERE n.nspname = 'zelta_dates' AND o.oprname = '+'
                   AND o.oprleft = 'timestamp'::regtype AND o.oprright = 'numeric'::regtype) THEN
    CREATE OPERATOR zelta_dates.+ (LEFTARG = timestamp, RIGHTARG = numeric,
                                   FUNCTION = zelta_ora.date_plus);
    CREATE OPERATOR zelta_dates.+ (LEFTARG = numeric, RIGHTARG = timestamp,
                                   FUNCTION = zelta_ora.date_plus);
    CREATE OPERATOR zelta_dates.- (LEFTARG = timestamp, RIGHTARG = numeric,
                                   FUNCTION = zelta_ora.date_minus);
    CREATE OPERATOR zelta_dates.- (LEFTARG = timestamp, RIGHTARG = timestamp,
                                   FUNCTION = zelta_ora.date_diff);
  END IF;
END $$;

CREATE OR REPLACE FUNCTION zelta_ora.days(timestamp) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT extract(epoch FROM $1 OPERATOR(pg_catalog.-) timestamp '1899-12-30') / 86400
$$;

CREATE OR REPLACE FUNCTION zelta_ora.from_days(numeric) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT timestamp '1899-12-30' + floor($1) * interval '1 day'
         + ($1 - floor($1)) * interval '1 day'
$$;

-- Whole seconds of a date, as Oracle holds them: milliseconds are rounded
-- first (clearing the noise of day fractions), then the fraction is cut.
CREATE OR REPLACE FUNCTION zelta_ora.seconds(d timestamp) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  s timestamp := date_trunc('second', date_trunc('milliseconds', d + interval '500 microseconds'));
BEGIN
  IF s < timestamp '0001-01-01' OR s >= timestamp '10000-01-01' THEN
    RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0'
      USING ERRCODE = '22008';
  END IF;
  RETURN s;
END $$;

-- ---------------------------------------------------------------- text

-- Oracle's own text of a number: ',' as the decimal character, no leading
-- zero before it.
CREATE OR REPLACE FUNCTION zelta_ora.numtext(v numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN v IS NULL THEN NULL WHEN v = 0 THEN '0'
              ELSE regexp_replace(replace(CAST(trim_scale(v) AS text), '.', ','), '^(-?)0,', '\1,')
         END
$$;

CREATE OR REPLACE FUNCTION zelta_ora.txt(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION zelta_ora.txt(numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.numtext($1) $$;
CREATE OR REPLACE FUNCTION zelta_ora.txt(bigint) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CAST($1 AS text) $$;
CREATE OR REPLACE FUNCTION zelta_ora.txt(integer) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CAST($1 AS text) $$;
CREATE OR REPLACE FUNCTION zelta_ora.txt(double precision) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.numtext(CAST($1 AS numeric)) $$;
CREATE OR REPLACE FUNCTION zelta_ora.txt(bytea) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT upper(encode($1, 'hex')) $$;
-- A date as the modules show one: dd/mm/yyyy, with the time when it has one. Stable, as to_char
-- is: a function declared immutable over a stable one is never written into the statement that
-- calls it, and runs as a query of its own for each row.
CREATE OR REPLACE FUNCTION zelta_ora.txt(timestamp) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN $1 = date_trunc('day', $1) THEN to_char($1, 'DD/MM/YYYY')
              ELSE to_char($1, 'DD/MM/YYYY HH24:MI:SS') END
$$;

-- The longest text a function makes: 4,000 characters in SQL, 32,767 in a block's expression
-- (the pl_ functions the dialect writes there). A longer result is refused as on Oracle, with
-- ORA-01489 in SQL and ORA-06502 in a block; the driver reads the constraints' names as those
-- errors.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_type t JOIN pg_namespace n ON n.oid = t.typnamespace
                 WHERE n.nspname = 'zelta_ora' AND t.typname = 'texto_sql') THEN
    CREATE DOMAIN zelta_ora.texto_sql AS text
      CONSTRAINT ora_01489 CHECK (char_length(VALUE) <= 4000);
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_type t JOIN pg_namespace n ON n.oid = t.typnamespace
                 WHERE n.nspname = 'zelta_ora' AND t.typname = 'texto_bloco') THEN
    CREATE DOMAIN zelta_ora.texto_bloco AS text
      CONSTRAINT ora_06502 CHECK (char_length(VALUE) <= 32767);
  END IF;
END $$;

-- Stable, as array_to_string is (see txt above).
CREATE OR REPLACE FUNCTION zelta_ora.cat(VARIADIC text[]) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT NULLIF(CAST(array_to_string($1, '') AS zelta_ora.texto_sql), '')
$$;
CREATE OR REPLACE FUNCTION zelta_ora.pl_cat(VARIADIC text[]) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT NULLIF(CAST(array_to_string($1, '') AS zelta_ora.texto_bloco), '')
$$;
-- LISTAGG's list, as long as a text may be.
CREATE OR REPLACE FUNCTION zelta_ora.lista(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT CAST($1 AS zelta_ora.texto_sql) $$;

-- Text beside a date: the dialect reads a date-shaped literal beside a
-- comparison as a date, so a text column compared with one compares with the
-- date's text, as the statement compared text on Oracle.
DO $$
DECLARE
  op record;
BEGIN
  FOR op IN SELECT * FROM (VALUES ('=', 'eq'), ('<>', 'ne'), ('<', 'lt'), ('>', 'gt'),
                                  ('<=', 'le'), ('>=', 'ge')) v(sym, name) LOOP
    EXECUTE format('CREATE OR REPLACE FUNCTION zelta_ora.%s_text_date(text, timestamp) '
                   'RETURNS boolean LANGUAGE sql STABLE PARALLEL SAFE AS '
                   '$f$ SELECT $1 %s zelta_ora.txt($2) $f$', op.name, op.sym);
    EXECUTE format('CREATE OR REPLACE FUNCTION zelta_ora.%s_date_text(timestamp, text) '
                   'RETURNS boolean LANGUAGE sql STABLE PARALLEL SAFE AS '
                   '$f$ SELECT zelta_ora.txt($1) %s $2 $f$', op.name, op.sym);
    IF NOT EXISTS (SELECT 1 FROM pg_operator o JOIN pg_namespace n ON n.oid = o.oprnamespace
                   WHERE n.nspname = 'zelta_dates' AND o.oprname = op.sym
                     AND o.oprleft = 'text'::regtype AND o.oprright = 'timestamp'::regtype) THEN
      EXECUTE format('CREATE OPERATOR zelta_dates.%s (LEFTARG = text, RIGHTARG = timestamp, '
                     'FUNCTION = zelta_ora.%s_text_date)', op.sym, op.name);
      EXECUTE format('CREATE OPERATOR zelta_dates.%s (LEFTARG = timestamp, RIGHTARG = text, '
                     'FUNCTION = zelta_ora.%s_date_text)', op.sym, op.name);
    END IF;
  END LOOP;
END $$;

-- A count or position, kept in a range that cannot overflow.
CREATE OR REPLACE FUNCTION zelta_ora.whole(numeric) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CAST(LEAST(GREATEST(trunc($1), -1000000000), 1000000000) AS integer)
$$;

-- At most the longest text there is, however many characters are asked for.
CREATE OR REPLACE FUNCTION zelta_ora.pad(s text, n numeric, p text, esquerda boolean,
                                         maximo integer) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN s IS NULL OR n IS NULL OR p IS NULL OR zelta_ora.whole(n) <= 0 THEN NULL
              WHEN esquerda THEN NULLIF(pg_catalog.lpad(s, LEAST(zelta_ora.whole(n), maximo), p), '')
              ELSE NULLIF(pg_catalog.rpad(s, LEAST(zelta_ora.whole(n), maximo), p), '') END
$$;
CREATE OR REPLACE FUNCTION zelta_ora.lpad(s text, n numeric, p text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.pad(s, n, p, true, 4000) $$;
CREATE OR REPLACE FUNCTION zelta_ora.rpad(s text, n numeric, p text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.pad(s, n, p, false, 4000) $$;
CREATE OR REPLACE FUNCTION zelta_ora.lpad(s numeric, n numeric, p text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.lpad(zelta_ora.numtext(s), n, p) $$;
CREATE OR REPLACE FUNCTION zelta_ora.rpad(s numeric, n numeric, p text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.rpad(zelta_ora.numtext(s), n, p) $$;
CREATE OR REPLACE FUNCTION zelta_ora.pl_lpad(s text, n numeric, p text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.pad(s, n, p, true, 32767) $$;
CREATE OR REPLACE FUNCTION zelta_ora.pl_rpad(s text, n numeric, p text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.pad(s, n, p, false, 32767) $$;
CREATE OR REPLACE FUNCTION zelta_ora.pl_lpad(s numeric, n numeric, p text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.pl_lpad(zelta_ora.numtext(s), n, p) $$;
CREATE OR REPLACE FUNCTION zelta_ora.pl_rpad(s numeric, n numeric, p text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.pl_rpad(zelta_ora.numtext(s), n, p) $$;

CREATE OR REPLACE FUNCTION zelta_ora.instr(s text, sub text, pos numeric DEFAULT 1,
                                           occ numeric DEFAULT 1) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN s IS NULL OR sub IS NULL OR pos IS NULL OR occ IS NULL THEN NULL
              WHEN zelta_ora.whole(pos) = 0 OR zelta_ora.whole(occ) <= 0 THEN 0
              ELSE oracle.instr(s, sub, zelta_ora.whole(pos), zelta_ora.whole(occ)) END
$$;
CREATE OR REPLACE FUNCTION zelta_ora.instr(s numeric, sub text, pos numeric DEFAULT 1,
                                           occ numeric DEFAULT 1) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT zelta_ora.instr(zelta_ora.numtext(s), sub, pos, occ)
$$;

CREATE OR REPLACE FUNCTION zelta_ora.substr(s text, pos numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT zelta_ora.nn(oracle.substr(s, zelta_ora.whole(pos)))
$$;
CREATE OR REPLACE FUNCTION zelta_ora.substr(s text, pos numeric, len numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN zelta_ora.whole(len) < 1 THEN NULL
              ELSE zelta_ora.nn(oracle.substr(s, zelta_ora.whole(pos), zelta_ora.whole(len))) END
$$;
CREATE OR REPLACE FUNCTION zelta_ora.substr(s numeric, pos numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.substr(zelta_ora.numtext(s), pos) $$;
CREATE OR REPLACE FUNCTION zelta_ora.substr(s numeric, pos numeric, len numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT zelta_ora.substr(zelta_ora.numtext(s), pos, len)
$$;

CREATE OR REPLACE FUNCTION zelta_ora.length(text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(char_length($1), 0) $$;
CREATE OR REPLACE FUNCTION zelta_ora.length(numeric) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT char_length(zelta_ora.numtext($1)) $$;

CREATE OR REPLACE FUNCTION zelta_ora.upper(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(pg_catalog.upper($1), '') $$;
CREATE OR REPLACE FUNCTION zelta_ora.lower(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(pg_catalog.lower($1), '') $$;
CREATE OR REPLACE FUNCTION zelta_ora.initcap(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(pg_catalog.initcap($1), '') $$;
CREATE OR REPLACE FUNCTION zelta_ora.upper(numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION zelta_ora.lower(numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION zelta_ora.initcap(numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $1 $$;

CREATE OR REPLACE FUNCTION zelta_ora.trim(s text, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(btrim(s, chars), '') $$;
CREATE OR REPLACE FUNCTION zelta_ora.ltrim(s text, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(pg_catalog.ltrim(s, chars), '') $$;
CREATE OR REPLACE FUNCTION zelta_ora.rtrim(s text, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT NULLIF(pg_catalog.rtrim(s, chars), '') $$;
CREATE OR REPLACE FUNCTION zelta_ora.trim(s numeric, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.trim(zelta_ora.numtext(s), chars) $$;
CREATE OR REPLACE FUNCTION zelta_ora.ltrim(s numeric, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.ltrim(zelta_ora.numtext(s), chars) $$;
CREATE OR REPLACE FUNCTION zelta_ora.rtrim(s numeric, chars text DEFAULT ' ') RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.rtrim(zelta_ora.numtext(s), chars) $$;

-- REPLACE with no replacement (or NULL) removes the text searched for. A replacement that
-- would lengthen the text past maximo is refused from the count of what it replaces, before
-- the text is made.
CREATE OR REPLACE FUNCTION zelta_ora.replace_ate(s text, f text, t text, maximo integer)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN s IS NULL THEN NULL WHEN f IS NULL OR f = '' THEN NULLIF(s, '')
              WHEN char_length(COALESCE(t, '')) > char_length(f)
                   AND char_length(s) + CAST(char_length(s) - char_length(pg_catalog.replace(s, f, ''))
                                             AS bigint) / char_length(f)
                                       * (char_length(t) - char_length(f)) > GREATEST(maximo, char_length(s))
                -- a text one past the most, which the domain refuses (no function is called,
                -- so that the planner may still fold and inline this one)
                THEN CASE WHEN maximo > 4000
                          THEN CAST(pg_catalog.rpad(s, maximo + 1, '.') AS zelta_ora.texto_bloco)
                          ELSE CAST(pg_catalog.rpad(s, maximo + 1, '.') AS zelta_ora.texto_sql) END
              ELSE NULLIF(pg_catalog.replace(s, f, COALESCE(t, '')), '') END
$$;
CREATE OR REPLACE FUNCTION zelta_ora.replace(s text, f text, t text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.replace_ate(s, f, t, 4000) $$;
CREATE OR REPLACE FUNCTION zelta_ora.replace(s numeric, f text, t text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.replace(zelta_ora.numtext(s), f, t) $$;
CREATE OR REPLACE FUNCTION zelta_ora.pl_replace(s text, f text, t text DEFAULT NULL) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.replace_ate(s, f, t, 32767) $$;
CREATE OR REPLACE FUNCTION zelta_ora.pl_replace(s numeric, f text, t text DEFAULT NULL)
RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT zelta_ora.pl_replace(zelta_ora.numtext(s), f, t)
$$;

CREATE OR REPLACE FUNCTION zelta_ora.translate(s text, f text, t text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$ SELECT NULLIF(pg_catalog.translate(s, f, t), '') $$;
CREATE OR REPLACE FUNCTION zelta_ora.translate(s numeric, f text, t text) RETURNS text
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
  SELECT zelta_ora.translate(zelta_ora.numtext(s), f, t)
$$;

CREATE OR REPLACE FUNCTION zelta_ora.chr(n numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  c integer := zelta_ora.whole(n);
BEGIN
  IF c < 1 OR c > 1114111 THEN
    RAISE EXCEPTION 'ORA-01722: invalid number' USING ERRCODE = '22P02';
  END IF;
  RETURN pg_catalog.chr(c);
END $$;

CREATE OR REPLACE FUNCTION zelta_ora.ascii(text) RETURNS integer
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT pg_catalog.ascii(NULLIF($1, '')) $$;

-- GREATEST and LEAST are NULL when any argument is.
CREATE OR REPLACE FUNCTION zelta_ora.greatest(VARIADIC a anycompatiblearray) RETURNS anycompatible
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN array_position(a, NULL) IS NOT NULL THEN NULL
              ELSE (SELECT max(x) FROM unnest(a) x) END
$$;
CREATE OR REPLACE FUNCTION zelta_ora.least(VARIADIC a anycompatiblearray) RETURNS anycompatible
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN array_position(a, NULL) IS NOT NULL THEN NULL
              ELSE (SELECT min(x) FROM unnest(a) x) END
$$;

CREATE OR REPLACE FUNCTION zelta_ora.mod(numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT oracle.mod($1, $2) $$;

-- ---------------------------------------------------------------- numbers

-- A number model: digits 9/0 with D G L . , $ S B M I P R V only.
CREATE OR REPLACE FUNCTION zelta_ora.is_number_model(fmt text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT regexp_replace(upper(fmt), '^FM', '') ~ '^[90DGL.,$SBMIPRV]+$'
     AND regexp_replace(upper(fmt), '^FM', '') ~ '[90]'
$$;

CREATE OR REPLACE FUNCTION zelta_ora.to_number(txt text, fmt text DEFAULT NULL) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  s text := btrim(txt, E' \t\r\n');
  f text := upper(COALESCE(fmt, ''));
  dec text := '.';
  grp text := NULL;
  clean text := '';
  c text;
  i integer := 1;
BEGIN
  IF txt IS NULL THEN
    RETURN NULL;
  END IF;
  IF f <> '' THEN
    IF strpos(f, 'D') > 0 THEN dec := ','; END IF;
    IF strpos(f, 'G') > 0 THEN grp := '.'; ELSIF strpos(f, ',') > 0 THEN grp := ','; END IF;
  ELSIF strpos(s, ',') > 0 THEN
    dec := ',';
    grp := '.';
  END IF;
  WHILE i <= char_length(s) LOOP
    c := substr(s, i, 1);
    IF substr(s, i, 2) = 'R$' THEN
      i := i + 2;
      CONTINUE;
    END IF;
    IF NOT (c = ' ' OR c = '$' OR (grp IS NOT NULL AND c = grp)) THEN
      clean := clean || CASE WHEN c = dec THEN '.' ELSE c END;
    END IF;
    i := i + 1;
  END LOOP;
  IF char_length(clean) > 1 AND right(clean, 1) = '-' THEN
    clean := '-' || left(clean, -1);
  END IF;
  IF clean !~ '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$' THEN
    RAISE EXCEPTION 'ORA-01722: invalid number' USING ERRCODE = '22P02';
  END IF;
  RETURN CAST(clean AS numeric);
END $$;
CREATE OR REPLACE FUNCTION zelta_ora.to_number(numeric, fmt text DEFAULT NULL) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $1 $$;

CREATE OR REPLACE FUNCTION zelta_ora.number_to_char(value numeric, fmt text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  f text := upper(fmt);
  fm boolean := false;
  trailing_minus boolean := false;
  currency text := '';
  body text := '';
  c text;
  dpos integer;
  int_pat text;
  frac_pat text;
  frac_digits integer := 0;
  int_positions integer := 0;
  r numeric;
  negative boolean;
  digits text;
  int_digits text;
  frac_text text := '';
  first_zero integer;
  int_out text := '';
  frac_out text := '';
  di integer;
  printed boolean := true;
  zero_fill boolean;
  more boolean;
  k integer;
  fi integer;
  lead integer;
  sign text;
  out text;
BEGIN
  IF left(f, 2) = 'FM' THEN
    fm := true;
    f := substr(f, 3);
  END IF;
  IF char_length(f) >= 2 AND right(f, 2) = 'MI' THEN
    trailing_minus := true;
    f := left(f, -2);
  END IF;
  FOR k IN 1 .. char_length(f) LOOP
    c := substr(f, k, 1);
    IF c = 'L' THEN currency := 'R$';
    ELSIF c = '$' THEN currency := '$';
    ELSIF c IN ('S', 'B') THEN NULL;
    ELSIF strpos('90GD.,', c) > 0 THEN body := body || c;
    ELSE RAISE EXCEPTION 'ORA-01481: invalid number format model' USING ERRCODE = '22023';
    END IF;
  END LOOP;
  dpos := GREATEST(strpos(body, 'D'), strpos(body, '.'));
  IF strpos(body, 'D') > 0 AND strpos(body, '.') > 0 THEN
    dpos := LEAST(strpos(body, 'D'), strpos(body, '.'));
  END IF;
  IF dpos = 0 THEN
    int_pat := body;
    frac_pat := '';
  ELSE
    int_pat := left(body, dpos - 1);
    frac_pat := substr(body, dpos + 1);
  END IF;
  frac_digits := char_length(frac_pat) - char_length(translate(frac_pat, '90', ''));
  IF frac_digits > 60 OR char_length(int_pat) > 60 THEN
    RAISE EXCEPTION 'ORA-01481: invalid number format model' USING ERRCODE = '22023';
  END IF;
  r := round(value, frac_digits);
  negative := r < 0;
  digits := CAST(round(abs(r), frac_digits) AS text);
  IF strpos(digits, '.') > 0 THEN
    int_digits := split_part(digits, '.', 1);
    frac_text := split_part(digits, '.', 2);
  ELSE
    int_digits := digits;
  END IF;
  IF int_digits = '0' THEN
    int_digits := CASE WHEN r = 0 AND frac_digits = 0 THEN '0' ELSE '' END;
  END IF;
  int_positions := char_length(int_pat) - char_length(translate(int_pat, '90', ''));
  IF char_length(int_digits) > int_positions THEN
    RETURN repeat('#', char_length(fmt) + 1 - CASE WHEN fm THEN 2 ELSE 0 END);
  END IF;
  first_zero := strpos(int_pat, '0');  -- 1-based; 0 when none
  di := char_length(int_digits);
  FOR k IN REVERSE char_length(int_pat) .. 1 LOOP
    c := substr(int_pat, k, 1);
    zero_fill := first_zero > 0 AND k >= first_zero;
    IF c IN ('9', '0') THEN
      IF di >= 1 THEN
        int_out := substr(int_digits, di, 1) || int_out;
        di := di - 1;
        printed := true;
      ELSIF zero_fill THEN
        int_out := '0' || int_out;
        printed := true;
      ELSE
        int_out := ' ' || int_out;
        printed := false;
      END IF;
    ELSE
      more := di >= 1 OR (first_zero > 0 AND k > first_zero);
      int_out := CASE WHEN more AND printed THEN CASE WHEN c = 'G' THEN '.' ELSE ',' END
                      ELSE ' ' END || int_out;
    END IF;
  END LOOP;
  IF dpos > 0 THEN
    frac_out := CASE WHEN substr(body, dpos, 1) = 'D' THEN ',' ELSE '.' END;
    fi := 1;
    FOR k IN 1 .. char_length(frac_pat) LOOP
      c := substr(frac_pat, k, 1);
      IF c IN ('9', '0') THEN
        frac_out := frac_out || substr(frac_text, fi, 1);
        fi := fi + 1;
      ELSE
        frac_out := frac_out || CASE WHEN c = 'G' THEN '.' ELSE ',' END;
      END IF;
    END LOOP;
    IF fm THEN
      k := char_length(frac_pat);
      WHILE k > 0 AND substr(frac_pat, k, 1) = '9' AND right(frac_out, 1) = '0' LOOP
        frac_out := left(frac_out, -1);
        k := k - 1;
      END LOOP;
    END IF;
  END IF;
  lead := char_length(int_out) - char_length(ltrim(int_out, ' '));
  sign := CASE WHEN trailing_minus THEN '' WHEN negative THEN '-' WHEN fm THEN '' ELSE ' ' END;
  out := left(int_out, lead) || sign || currency || substr(int_out, lead + 1) || frac_out;
  IF trailing_minus THEN
    out := out || CASE WHEN negative THEN '-' WHEN fm THEN '' ELSE ' ' END;
  END IF;
  IF fm THEN
    out := ltrim(out, ' ');
  END IF;
  RETURN out;
END $$;

-- ---------------------------------------------------------------- date models

CREATE OR REPLACE FUNCTION zelta_ora.date_element(fmt text, i integer) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  e text;
BEGIN
  FOREACH e IN ARRAY ARRAY['SSSSS', 'MONTH', 'HH24', 'HH12', 'YYYY', 'RRRR', 'YEAR', 'DDD', 'MON',
                           'DAY', 'YYY', 'FM', 'FX', 'MM', 'DD', 'DY', 'YY', 'RR', 'HH', 'MI',
                           'SS', 'AM', 'PM', 'Q', 'D', 'Y', 'J'] LOOP
    IF upper(substr(fmt, i, char_length(e))) = e THEN
      RETURN e;
    END IF;
  END LOOP;
  RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION zelta_ora.num(v bigint, width integer, fm boolean) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN NOT fm AND char_length(CAST(v AS text)) < width
              THEN repeat('0', width - char_length(CAST(v AS text))) || CAST(v AS text)
              ELSE CAST(v AS text) END
$$;

-- A name element in the case of its model: MONTH, Month, month.
CREATE OR REPLACE FUNCTION zelta_ora.case_like(model text, name text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN substr(model, 1, 1) ~ '[A-Z]' AND substr(model, 2, 1) ~ '[A-Z]' THEN name
              WHEN substr(model, 1, 1) ~ '[A-Z]' THEN initcap(lower(name))
              ELSE lower(name) END
$$;

CREATE OR REPLACE FUNCTION zelta_ora.date_to_char(d timestamp, fmt text) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  months text[] := ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO',
                         'AGOSTO', 'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO'];
  months_short text[] := ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN', 'JUL', 'AGO', 'SET',
                               'OUT', 'NOV', 'DEZ'];
  week text[] := ARRAY['DOMINGO', 'SEGUNDA-FEIRA', 'TERÇA-FEIRA', 'QUARTA-FEIRA',
                       'QUINTA-FEIRA', 'SEXTA-FEIRA', 'SÁBADO'];
  week_short text[] := ARRAY['DOM', 'SEG', 'TER', 'QUA', 'QUI', 'SEX', 'SÁB'];
  s timestamp := zelta_ora.seconds(d);
  y integer := extract(year FROM s);
  m integer := extract(month FROM s);
  dd integer := extract(day FROM s);
  hh integer := extract(hour FROM s);
  mi integer := extract(minute FROM s);
  ss integer := floor(extract(second FROM s));
  dow integer := extract(dow FROM s);
  n integer := char_length(fmt);
  i integer := 1;
  c text;
  e integer;
  el text;
  model text;
  name text;
  fm boolean := false;
  out text := '';
BEGIN
  WHILE i <= n LOOP
    c := substr(fmt, i, 1);
    IF c = '"' THEN
      e := strpos(substr(fmt, i + 1), '"');
      IF e = 0 THEN
        RAISE EXCEPTION 'ORA-01821: date format not recognized' USING ERRCODE = '22007';
      END IF;
      out := out || substr(fmt, i + 1, e - 1);
      i := i + e + 1;
      CONTINUE;
    END IF;
    IF c !~ '^[A-Za-z0-9]$' THEN
      out := out || c;
      i := i + 1;
      CONTINUE;
    END IF;
    el := zelta_ora.date_element(fmt, i);
    IF el IS NULL THEN
      RAISE EXCEPTION 'ORA-01821: date format not recognized' USING ERRCODE = '22007';
    END IF;
    model := substr(fmt, i, char_length(el));
    i := i + char_length(el);
    IF el = 'FM' THEN fm := NOT fm;
    ELSIF el = 'FX' THEN NULL;
    ELSIF el IN ('YYYY', 'RRRR') THEN out := out || zelta_ora.num(y, 4, fm);
    ELSIF el = 'YYY' THEN out := out || zelta_ora.num(y % 1000, 3, fm);
    ELSIF el IN ('YY', 'RR') THEN out := out || zelta_ora.num(y % 100, 2, fm);
    ELSIF el = 'Y' THEN out := out || zelta_ora.num(y % 10, 1, fm);
    ELSIF el = 'MM' THEN out := out || zelta_ora.num(m, 2, fm);
    ELSIF el = 'DD' THEN out := out || zelta_ora.num(dd, 2, fm);
    ELSIF el = 'DDD' THEN out := out || zelta_ora.num(extract(doy FROM s)::bigint, 3, fm);
    ELSIF el = 'D' THEN out := out || zelta_ora.num(dow + 1, 1, fm);
    ELSIF el = 'Q' THEN out := out || zelta_ora.num((m - 1) / 3 + 1, 1, fm);
    ELSIF el = 'J' THEN
      out := out || zelta_ora.num(CAST(floor(zelta_ora.days(s)) AS bigint) + 2415019, 7, fm);
    ELSIF el = 'HH24' THEN out := out || zelta_ora.num(hh, 2, fm);
    ELSIF el IN ('HH', 'HH12') THEN
      out := out || zelta_ora.num(CASE WHEN hh % 12 = 0 THEN 12 ELSE hh % 12 END, 2, fm);
    ELSIF el = 'MI' THEN out := out || zelta_ora.num(mi, 2, fm);
    ELSIF el = 'SS' THEN out := out || zelta_ora.num(ss, 2, fm);
    ELSIF el = 'SSSSS' THEN out := out || zelta_ora.num(hh * 3600 + mi * 60 + ss, 5, fm);
    ELSIF el IN ('AM', 'PM') THEN out := out || CASE WHEN hh < 12 THEN 'AM' ELSE 'PM' END;
    ELSIF el IN ('MONTH', 'DAY') THEN
      name := zelta_ora.case_like(model, CASE WHEN el = 'MONTH' THEN months[m] ELSE week[dow + 1] END);
      IF NOT fm THEN
        name := rpad(name, GREATEST(char_length(name), CASE WHEN el = 'MONTH' THEN 9 ELSE 13 END));
      END IF;
      out := out || name;
    ELSIF el = 'MON' THEN out := out || zelta_ora.case_like(model, months_short[m]);
    ELSIF el = 'DY' THEN out := out || zelta_ora.case_like(model, week_short[dow + 1]);
    ELSE
      RAISE EXCEPTION 'ORA-01821: date format not recognized' USING ERRCODE = '22007';
    END IF;
  END LOOP;
  RETURN out;
END $$;

-- TO_DATE by an Oracle model; a model without year or month takes them from
-- the session's today, as Oracle does.
CREATE OR REPLACE FUNCTION zelta_ora.text_to_date(txt text, fmt_in text) RETURNS timestamp
LANGUAGE plpgsql STABLE AS $$
DECLARE
  months text[] := ARRAY['JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO',
                         'AGOSTO', 'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO'];
  months_short text[] := ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN', 'JUL', 'AGO', 'SET',
                               'OUT', 'NOV', 'DEZ'];
  fmt text := COALESCE(NULLIF(fmt_in, ''), 'DD/MM/YYYY HH24:MI:SS');
  today timestamp := zelta_ora.sysdate();
  y integer := extract(year FROM today);
  m integer := extract(month FROM today);
  dd integer := 1;
  hh integer := 0;
  mi integer := 0;
  ss integer := 0;
  pm boolean := false;
  twelve boolean := false;
  tlen integer := char_length(txt);
  t integer := 1;
  i integer := 1;
  n integer := char_length(fmt);
  c text;
  e integer;
  el text;
  v integer;
  before integer;
  names text[];
  best integer;
  best_len integer;
  rest text;
  k integer;
  ap text;

BEGIN
  IF txt IS NULL THEN
    RETURN NULL;
  END IF;
  WHILE i <= n LOOP
    EXIT WHEN t > tlen;  -- the input may stop early; the rest stays default
    c := substr(fmt, i, 1);
    IF c = '"' THEN
      e := strpos(substr(fmt, i + 1), '"');
      IF e = 0 THEN
        RAISE EXCEPTION 'ORA-01821: date format not recognized' USING ERRCODE = '22007';
      END IF;
      t := t + e - 1;
      i := i + e + 1;
      CONTINUE;
    END IF;
    IF c !~ '^[A-Za-z0-9]$' THEN
      i := i + 1;
      IF t <= tlen AND substr(txt, t, 1) !~ '^[A-Za-z0-9]$' THEN
        t := t + 1;
      END IF;
      CONTINUE;
    END IF;
    el := zelta_ora.date_element(fmt, i);
    IF el IS NULL THEN
      RAISE EXCEPTION 'ORA-01821: date format not recognized' USING ERRCODE = '22007';
    END IF;
    i := i + char_length(el);
    CONTINUE WHEN el IN ('FM', 'FX');
    IF el IN ('MONTH', 'MON') THEN
      names := CASE WHEN el = 'MONTH' THEN months ELSE months_short END;
      rest := upper(substr(txt, t));
      best := 0;
      best_len := 0;
      FOR k IN 1 .. 12 LOOP
        IF left(rest, char_length(names[k])) = names[k] AND char_length(names[k]) > best_len THEN
          best := k;
          best_len := char_length(names[k]);
        END IF;
      END LOOP;
      IF best = 0 THEN
        RAISE EXCEPTION 'ORA-01843: not a valid month' USING ERRCODE = '22008';
      END IF;
      t := t + best_len;
      m := best;
      CONTINUE;
    END IF;
    IF el IN ('AM', 'PM') THEN
      WHILE t <= tlen AND substr(txt, t, 1) = ' ' LOOP t := t + 1; END LOOP;
      ap := upper(substr(txt, t, 2));
      pm := ap = 'PM';
      t := t + 2;
      CONTINUE;
    END IF;
    IF el NOT IN ('YYYY', 'YEAR', 'YY', 'RR', 'RRRR', 'MM', 'DD', 'HH24', 'HH', 'HH12', 'MI',
                  'SS') THEN
      RAISE EXCEPTION 'ORA-01821: date format not recognized' USING ERRCODE = '22007';
    END IF;
    -- a number of at most so many digits, after blanks, maybe negative
    before := t;
    WHILE t <= tlen AND substr(txt, t, 1) = ' ' LOOP t := t + 1; END LOOP;
    k := t;
    IF t <= tlen AND substr(txt, t, 1) = '-' THEN t := t + 1; k := t; END IF;
    WHILE t <= tlen AND t - k < CASE WHEN el IN ('YYYY', 'YEAR', 'RR', 'RRRR') THEN 4 ELSE 2 END
          AND substr(txt, t, 1) ~ '^[0-9]$' LOOP
      t := t + 1;
    END LOOP;
    IF t = k THEN
      RAISE EXCEPTION 'ORA-01858: a non-numeric character was found where a numeric was expected'
        USING ERRCODE = '22007';
    END IF;
    v := CAST(substr(txt, k, t - k) AS integer);
    IF k > before AND substr(txt, k - 1, 1) = '-' THEN v := -v; END IF;
    IF el IN ('YYYY', 'YEAR') THEN y := v;
    ELSIF el IN ('YY', 'RR', 'RRRR') THEN
      -- RR and RRRR read two digits as 1950..2049, YY as this century.
      IF t - before <= 2 THEN
        v := CASE WHEN el <> 'YY' AND v >= 50 THEN 1900 + v ELSE 2000 + v END;
      END IF;
      y := v;
    ELSIF el = 'MM' THEN
      IF v < 1 OR v > 12 THEN
        RAISE EXCEPTION 'ORA-01843: not a valid month' USING ERRCODE = '22008';
      END IF;
      m := v;
    ELSIF el = 'DD' THEN dd := v;
    ELSIF el = 'HH24' THEN
      IF v > 23 THEN
        RAISE EXCEPTION 'ORA-01850: hour must be between 0 and 23' USING ERRCODE = '22008';
      END IF;
      hh := v;
    ELSIF el IN ('HH', 'HH12') THEN
      IF v < 1 OR v > 12 THEN
        RAISE EXCEPTION 'ORA-01849: hour must be between 1 and 12' USING ERRCODE = '22008';
      END IF;
      hh := v;
      twelve := true;
    ELSIF el = 'MI' THEN
      IF v > 59 THEN
        RAISE EXCEPTION 'ORA-01851: minutes must be between 0 and 59' USING ERRCODE = '22008';
      END IF;
      mi := v;
    ELSIF el = 'SS' THEN
      IF v > 59 THEN
        RAISE EXCEPTION 'ORA-01852: seconds must be between 0 and 59' USING ERRCODE = '22008';
      END IF;
      ss := v;
    END IF;
  END LOOP;
  WHILE t <= tlen AND substr(txt, t, 1) = ' ' LOOP t := t + 1; END LOOP;
  IF t <= tlen THEN
    RAISE EXCEPTION 'ORA-01830: date format picture ends before converting entire input string'
      USING ERRCODE = '22007';
  END IF;
  IF twelve THEN
    hh := hh % 12 + CASE WHEN pm THEN 12 ELSE 0 END;
  END IF;
  IF y < 1 OR y > 9999 THEN
    RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0'
      USING ERRCODE = '22008';
  END IF;
  IF dd < 1 OR dd > extract(day FROM date_trunc('month', make_date(y, m, 1)) + interval '1 month - 1 day') THEN
    RAISE EXCEPTION 'ORA-01847: day of month must be between 1 and last day of month'
      USING ERRCODE = '22008';
  END IF;
  RETURN make_timestamp(y, m, dd, hh, mi, ss);
END $$;

CREATE OR REPLACE FUNCTION zelta_ora.to_char(text) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT $1 $$;
CREATE OR REPLACE FUNCTION zelta_ora.to_char(numeric) RETURNS text
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.numtext($1) $$;
CREATE OR REPLACE FUNCTION zelta_ora.to_char(timestamp) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT zelta_ora.txt($1) $$;
-- Models of digits only (no names, no FM, no quoted text) read the same to the server's own
-- to_char, which writes them without a step of the routine above for each element. It reads
-- each element in capitals or in small letters, not mixed ('Mi' is no minute to it).
CREATE OR REPLACE FUNCTION zelta_ora.plain_date_model(fmt text) RETURNS boolean
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT fmt ~ '^(DD|MM|YYYY|YY|HH24|MI|SS|dd|mm|yyyy|yy|hh24|mi|ss|[-/ :.,_])+$'
$$;
-- Stable, as to_char is (see txt above), so that it is written into the statement: the date is
-- cut to whole seconds in place, and seconds() is reached only to refuse a year outside 1-9999.
CREATE OR REPLACE FUNCTION zelta_ora.plain_date_text(d timestamp, fmt text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT pg_catalog.to_char(
           CASE WHEN d >= timestamp '0001-01-01' AND d < timestamp '9999-12-31 23:59:59'
                THEN date_trunc('second', date_trunc('milliseconds', d + interval '500 microseconds'))
                ELSE zelta_ora.seconds(d) END, fmt)
$$;
DROP FUNCTION IF EXISTS zelta_ora.plain_date_to_char(timestamp, text);

CREATE OR REPLACE FUNCTION zelta_ora.to_char(v numeric, fmt text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN v IS NULL OR fmt IS NULL THEN NULL
              WHEN zelta_ora.is_number_model(fmt) THEN zelta_ora.number_to_char(v, fmt)
              WHEN zelta_ora.plain_date_model(fmt)
                THEN zelta_ora.plain_date_text(zelta_ora.from_days(v), fmt)
              ELSE zelta_ora.nn(zelta_ora.date_to_char(zelta_ora.from_days(v), fmt)) END
$$;
CREATE OR REPLACE FUNCTION zelta_ora.to_char(v timestamp, fmt text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN v IS NULL OR fmt IS NULL THEN NULL
              WHEN zelta_ora.is_number_model(fmt) THEN zelta_ora.number_to_char(zelta_ora.days(v), fmt)
              WHEN zelta_ora.plain_date_model(fmt)
                THEN zelta_ora.plain_date_text(v, fmt)
              ELSE zelta_ora.nn(zelta_ora.date_to_char(v, fmt)) END
$$;
CREATE OR REPLACE FUNCTION zelta_ora.to_char(v text, fmt text) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN v IS NULL OR fmt IS NULL THEN NULL
              WHEN zelta_ora.is_number_model(fmt) THEN zelta_ora.number_to_char(zelta_ora.to_number(v), fmt)
              ELSE zelta_ora.nn(zelta_ora.date_to_char(zelta_ora.text_to_date(v, NULL), fmt)) END
$$;

CREATE OR REPLACE FUNCTION zelta_ora.to_date(v text, fmt text DEFAULT NULL) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT zelta_ora.text_to_date(v, fmt) $$;
-- A date given where text was expected: Oracle writes it with the model and
-- reads it back, so the model's precision applies.
CREATE OR REPLACE FUNCTION zelta_ora.to_date(v timestamp, fmt text DEFAULT NULL) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN fmt IS NULL THEN v
              ELSE zelta_ora.text_to_date(zelta_ora.date_to_char(v, fmt), fmt) END
$$;
CREATE OR REPLACE FUNCTION zelta_ora.to_date(v numeric, fmt text DEFAULT NULL) RETURNS timestamp
LANGUAGE sql STABLE PARALLEL SAFE AS $$ SELECT zelta_ora.to_date(zelta_ora.from_days(v), fmt) $$;

-- ---------------------------------------------------------------- TRUNC, ROUND

CREATE OR REPLACE FUNCTION zelta_ora.trunc_date(d timestamp, fmt text, rnd boolean) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  f text := upper(btrim(fmt, E' \t\r\n'));
  s timestamp := zelta_ora.seconds(d);
  y integer := extract(year FROM s);
  m integer := extract(month FROM s);
BEGIN
  IF f IN ('DD', 'DDD', 'J') THEN
    RETURN date_trunc('day', d + CASE WHEN rnd THEN interval '12 hours' ELSE interval '0' END);
  END IF;
  IF f IN ('MM', 'MON', 'MONTH') THEN
    IF rnd AND extract(day FROM s) >= 16 THEN
      RETURN date_trunc('month', s) + interval '1 month';
    END IF;
    RETURN date_trunc('month', s);
  END IF;
  IF f IN ('YYYY', 'YY', 'YEAR', 'RRRR', 'RR', 'Y', 'SYYYY') THEN
    IF rnd AND m >= 7 THEN
      RETURN make_timestamp(y + 1, 1, 1, 0, 0, 0);
    END IF;
    RETURN make_timestamp(y, 1, 1, 0, 0, 0);
  END IF;
  IF rnd THEN
    RAISE EXCEPTION 'ORA-01899: bad precision specifier' USING ERRCODE = '22023';
  END IF;
  IF f = 'Q' THEN RETURN make_timestamp(y, (m - 1) / 3 * 3 + 1, 1, 0, 0, 0); END IF;
  IF f IN ('HH', 'HH24', 'HH12') THEN RETURN date_trunc('hour', s); END IF;
  IF f = 'MI' THEN RETURN date_trunc('minute', s); END IF;
  IF f IN ('D', 'DY', 'DAY') THEN
    RETURN date_trunc('day', d) - CAST(extract(dow FROM d) AS integer) * interval '1 day';
  END IF;
  IF f = 'IW' THEN RETURN date_trunc('week', d); END IF;
  RAISE EXCEPTION 'ORA-01899: bad precision specifier' USING ERRCODE = '22023';
END $$;

CREATE OR REPLACE FUNCTION zelta_ora.trunc(numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT pg_catalog.trunc($1) $$;
CREATE OR REPLACE FUNCTION zelta_ora.trunc(numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT pg_catalog.trunc($1, zelta_ora.whole($2)) $$;
CREATE OR REPLACE FUNCTION zelta_ora.trunc(text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT pg_catalog.trunc(zelta_ora.to_number($1)) $$;
CREATE OR REPLACE FUNCTION zelta_ora.trunc(timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT date_trunc('day', $1) $$;
CREATE OR REPLACE FUNCTION zelta_ora.trunc(timestamp, text) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.trunc_date($1, $2, false) $$;

CREATE OR REPLACE FUNCTION zelta_ora.round(numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT pg_catalog.round($1) $$;
CREATE OR REPLACE FUNCTION zelta_ora.round(numeric, numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT pg_catalog.round($1, zelta_ora.whole($2)) $$;
CREATE OR REPLACE FUNCTION zelta_ora.round(text) RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT pg_catalog.round(zelta_ora.to_number($1)) $$;
CREATE OR REPLACE FUNCTION zelta_ora.round(timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT date_trunc('day', $1 + interval '12 hours') $$;
CREATE OR REPLACE FUNCTION zelta_ora.round(timestamp, text) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT zelta_ora.trunc_date($1, $2, true) $$;

-- ---------------------------------------------------------------- months

CREATE OR REPLACE FUNCTION zelta_ora.add_months(d timestamp, months numeric) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  s timestamp := zelta_ora.seconds(d);
  total bigint := extract(year FROM s) * 12 + extract(month FROM s) - 1 + zelta_ora.whole(months);
BEGIN
  IF total < 12 OR total >= 120000 THEN
    RAISE EXCEPTION 'ORA-01841: (full) year must be between -4713 and +9999, and not be 0'
      USING ERRCODE = '22008';
  END IF;
  RETURN oracle.add_months(CAST(s AS date), zelta_ora.whole(months)) + CAST(s AS time);
END $$;

CREATE OR REPLACE FUNCTION zelta_ora.last_day(d timestamp) RETURNS timestamp
LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$
  SELECT oracle.last_day(CAST(zelta_ora.seconds(d) AS date)) + CAST(zelta_ora.seconds(d) AS time)
$$;

CREATE OR REPLACE FUNCTION zelta_ora.months_between(d1 timestamp, d2 timestamp) RETURNS numeric
LANGUAGE plpgsql IMMUTABLE STRICT AS $$
DECLARE
  p timestamp := zelta_ora.seconds(d1);
  q timestamp := zelta_ora.seconds(d2);
  months numeric := (extract(year FROM p) - extract(year FROM q)) * 12
                    + extract(month FROM p) - extract(month FROM q);
  last1 boolean := CAST(p AS date) = oracle.last_day(CAST(p AS date));
  last2 boolean := CAST(q AS date) = oracle.last_day(CAST(q AS date));
BEGIN
  IF extract(day FROM p) = extract(day FROM q) OR (last1 AND last2) THEN
    RETURN months;
  END IF;
  RETURN months + (extract(day FROM p) + zelta_ora.days(d1) - floor(zelta_ora.days(d1))
                   - extract(day FROM q) - zelta_ora.days(d2) + floor(zelta_ora.days(d2))) / 31;
END $$;

-- ---------------------------------------------------------------- dictionary

-- The Oracle type a column was declared with: kept as the column's comment
-- when the table was made by the dialect, else read from the server's type.
CREATE OR REPLACE FUNCTION zelta_ora.oracle_type(typ oid, typmod integer) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE
    WHEN typ = 'numeric'::regtype AND typmod >= 4 THEN
      CASE WHEN ((typmod - 4) & 65535) = 0 THEN 'NUMBER(' || ((typmod - 4) >> 16) || ')'
           ELSE 'NUMBER(' || ((typmod - 4) >> 16) || ',' || ((typmod - 4) & 65535) || ')' END
    WHEN typ = 'numeric'::regtype THEN 'NUMBER'
    WHEN typ IN ('bigint'::regtype, 'integer'::regtype, 'smallint'::regtype) THEN 'INTEGER'
    WHEN typ IN ('double precision'::regtype, 'real'::regtype) THEN 'FLOAT'
    WHEN typ = 'character varying'::regtype AND typmod >= 4 THEN 'VARCHAR2(' || (typmod - 4) || ')'
    WHEN typ = 'character varying'::regtype THEN 'VARCHAR2'
    WHEN typ = 'character'::regtype AND typmod >= 4 THEN 'CHAR(' || (typmod - 4) || ')'
    WHEN typ = 'character'::regtype THEN 'CHAR'
    WHEN typ = 'text'::regtype THEN 'TEXT'
    WHEN typ = 'bytea'::regtype THEN 'BLOB'
    WHEN typ = 'timestamp without time zone'::regtype AND typmod BETWEEN 0 AND 3 THEN 'DATE'
    WHEN typ IN ('timestamp without time zone'::regtype, 'timestamp with time zone'::regtype)
      THEN 'TIMESTAMP'
    WHEN typ = 'date'::regtype THEN 'DATE'
    WHEN typ = 'boolean'::regtype THEN 'NUMBER(1)'
    ELSE upper(format_type(typ, typmod)) END
$$;

CREATE OR REPLACE FUNCTION zelta_ora.column_type(rel oid, col smallint) RETURNS text
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT COALESCE(col_description(rel, col), zelta_ora.oracle_type(a.atttypid, a.atttypmod))
    FROM pg_attribute a WHERE a.attrelid = rel AND a.attnum = col
$$;

CREATE OR REPLACE VIEW zelta_ora.all_tab_columns AS
  SELECT upper(n.nspname) AS owner, upper(c.relname) AS table_name,
         upper(a.attname) AS column_name,
         split_part(COALESCE(d.description, zelta_ora.oracle_type(a.atttypid, a.atttypmod)),
                    '(', 1) AS data_type,
         row_number() OVER (PARTITION BY c.oid ORDER BY a.attnum) AS column_id,
         CASE WHEN a.attnotnull THEN 'N' ELSE 'Y' END AS nullable
    FROM pg_class c
    JOIN pg_namespace n ON n.oid = c.relnamespace
    JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped
    -- zelta_ora.column_type joined in: called per column it queries the catalog twice each.
    LEFT JOIN pg_description d
      ON d.objoid = c.oid AND d.classoid = 'pg_class'::regclass AND d.objsubid = a.attnum
   WHERE c.relkind IN ('r', 'v', 'p') AND n.nspname LIKE 'zelta%' AND n.nspname <> 'zelta_ora';

-- The database users: those of the host's user table, none before it exists.
CREATE OR REPLACE FUNCTION zelta_ora.database_users() RETURNS SETOF text
LANGUAGE plpgsql STABLE AS $$
BEGIN
  IF to_regclass('zelta.usuario_banco') IS NOT NULL THEN
    RETURN QUERY EXECUTE 'SELECT CAST(username AS text) FROM zelta.usuario_banco';
  END IF;
END
$$;

CREATE OR REPLACE VIEW zelta_ora.all_users AS
  SELECT u AS username FROM zelta_ora.database_users() u;

-- A table's text columns hold at most their declared length: a trigger per
-- table refuses more with Oracle's message, which names the column.
-- The messages name the table shown_as (a session table's copy is shown as its template).
CREATE OR REPLACE FUNCTION zelta_ora.apply_column_types_as(rel regclass, shown_as regclass)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  nsp text;
  tab text;
  shown text;
  body text := '';
  col record;
  len integer;
BEGIN
  SELECT n.nspname, c.relname INTO nsp, tab
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = shown_as;
  shown := CASE WHEN nsp = 'public' THEN '' ELSE '"' || upper(nsp) || '".' END
           || '"' || upper(tab) || '"';
  SELECT n.nspname, c.relname INTO nsp, tab
    FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE c.oid = rel;
  FOR col IN SELECT a.attname, col_description(rel, a.attnum) AS declared
               FROM pg_attribute a
              WHERE a.attrelid = rel AND a.attnum > 0 AND NOT a.attisdropped
              ORDER BY a.attnum LOOP
    len := CAST(substring(col.declared FROM '^N?(?:VARCHAR2?|CHAR|VARCHAR)\(([0-9]+)') AS integer);
    CONTINUE WHEN len IS NULL;
    body := body || format(
      'IF char_length(NEW.%1$I) > %2$s THEN RAISE EXCEPTION USING ERRCODE = %3$L, MESSAGE = '
      || '%4$L || char_length(NEW.%1$I) || %5$L; END IF; ',
      col.attname, len, '22001',
      'ORA-12899: value too large for column ' || shown || '."' || upper(col.attname)
        || '" (actual: ',
      ', maximum: ' || len || ')');
  END LOOP;
  EXECUTE format('DROP TRIGGER IF EXISTS "ora$lengths" ON %s', rel);
  IF body = '' THEN
    EXECUTE format('DROP FUNCTION IF EXISTS %I.%I()', nsp, 'ora$lengths$' || tab);
    RETURN;
  END IF;
  EXECUTE format('CREATE OR REPLACE FUNCTION %I.%I() RETURNS trigger LANGUAGE plpgsql AS %L',
                 nsp, 'ora$lengths$' || tab, 'BEGIN ' || body || 'RETURN NEW; END');
  EXECUTE format('CREATE TRIGGER "ora$lengths" BEFORE INSERT OR UPDATE ON %s '
                 'FOR EACH ROW EXECUTE FUNCTION %I.%I()', rel, nsp, 'ora$lengths$' || tab);
END $$;

CREATE OR REPLACE FUNCTION zelta_ora.apply_column_types(rel regclass) RETURNS void
LANGUAGE sql AS $$ SELECT zelta_ora.apply_column_types_as(rel, rel) $$;

-- Notes the Oracle types of a table's columns and applies them.
CREATE OR REPLACE FUNCTION zelta_ora.declare_columns(rel regclass, cols text[], types text[])
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  k integer;
BEGIN
  FOR k IN 1 .. COALESCE(array_length(cols, 1), 0) LOOP
    EXECUTE format('COMMENT ON COLUMN %s.%I IS %L', rel, lower(cols[k]), types[k]);
  END LOOP;
  PERFORM zelta_ora.apply_column_types(rel);
END $$;

-- ---------------------------------------------------------------- session tables

-- Oracle's global temporary tables (SessionTables.h): the table of its schema
-- is the template, never written; each connection works on a copy of its own,
-- pg_temp.<schema>__<table>, made when it opens and gone when it closes.
CREATE TABLE IF NOT EXISTS zelta_ora.session_table (name text PRIMARY KEY);

CREATE OR REPLACE FUNCTION zelta_ora.session_copy_name(tbl text) RETURNS text
LANGUAGE sql IMMUTABLE AS $$ SELECT replace(lower(tbl), '.', '__') $$;

-- This connection's copy made again, empty, as its template is: columns with
-- their declared types, defaults, constraints and indexes, and length checks
-- of its own (nothing of it holds the template back from a change) whose
-- messages name the template. False without a template.
CREATE OR REPLACE FUNCTION zelta_ora.remake_session_copy(tbl text) RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
  tpl regclass := to_regclass(lower(tbl));
  copy text := zelta_ora.session_copy_name(tbl);
BEGIN
  EXECUTE format('DROP TABLE IF EXISTS pg_temp.%I', copy);
  IF tpl IS NULL THEN
    RETURN false;
  END IF;
  EXECUTE format('CREATE TEMP TABLE %I (LIKE %s INCLUDING ALL)', copy, tpl);
  PERFORM zelta_ora.apply_column_types_as(to_regclass('pg_temp.' || copy), tpl);
  RETURN true;
END $$;

-- The session tables listed, upper case, each with this connection's copy.
CREATE OR REPLACE FUNCTION zelta_ora.open_session_tables() RETURNS SETOF text
LANGUAGE plpgsql AS $$
DECLARE
  t text;
BEGIN
  FOR t IN SELECT name FROM zelta_ora.session_table ORDER BY name LOOP
    IF to_regclass('pg_temp.' || zelta_ora.session_copy_name(t)) IS NOT NULL
       OR zelta_ora.remake_session_copy(t) THEN
      RETURN NEXT upper(t);
    END IF;
  END LOOP;
END $$;

CREATE OR REPLACE FUNCTION zelta_ora.declare_session_table(tbl text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  INSERT INTO zelta_ora.session_table (name) VALUES (lower(tbl)) ON CONFLICT DO NOTHING;
  PERFORM zelta_ora.remake_session_copy(tbl);
END $$;

CREATE OR REPLACE FUNCTION zelta_ora.drop_session_copy(tbl text, forget boolean) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  EXECUTE format('DROP TABLE IF EXISTS pg_temp.%I', zelta_ora.session_copy_name(tbl));
  IF forget THEN
    DELETE FROM zelta_ora.session_table WHERE name = lower(tbl);
  END IF;
END $$;
