# Usage: python3 tests/data/generate_cases.py — rewrites number_cases.tsv, sequence_cases.tsv and
# holdings_cases.tsv from the independent models number_model.py, sequence_model.py and
# holdings_model.py (fixed seeds, no program run).
import os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import holdings_model  # noqa: E402
import number_model  # noqa: E402
import sequence_model  # noqa: E402

HEADER = ('# Written by generate_cases.py from %s (seed %s); regenerate, do not edit:\n'
          '#   python3 tests/data/generate_cases.py\n'
          '# Fields are separated by tabs; \\t \\n \\r \\\\ stand for tab, line end, return, backslash.\n')


def escape(text):
    return (text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n')
            .replace('\r', '\\r'))


def write(name, header, rows):
    with open(os.path.join(HERE, name), 'w', encoding='utf-8', newline='\n') as out:
        out.write(header)
        for row in rows:
            out.write('\t'.join(escape(field) for field in row) + '\n')


def number_rows():
    yield from number_model.cases(7, 1000)


# One line a case: SET (settled or wild), the store file ("" when there is none), the exit status,
# the expected output, then the arguments after "--store PATH".
def sequence_rows():
    for kind, seed, count, wild in (('settled', 17, 2100, False), ('wild', 23, 1050, True)):
        for st, dec, th, args in sequence_model.make_cases(seed, count, wild=wild):
            out, status = sequence_model.expected(st, dec, th, args)
            store = '' if st is None else sequence_model.reg_file(st)
            yield [kind, store, str(status), out] + sequence_model.calc_args(dec, th, args)


# One line a case: NAME, the eight stored texts, the prices and the total as exact doubles, the
# expected output of "holdings total", then one field per item in the order they are added.
def holdings_rows():
    cases = list(holdings_model.edge_cases())
    cases += [('random %d' % n, s, items)
              for n, (s, items) in enumerate(holdings_model.random_cases(31, 300), 1)]
    for name, settings, items in cases:
        prices, total, out = holdings_model.expected(settings, items)
        yield [name] + settings.texts() + [prices, total, out] + [i.text() for i in items]


if __name__ == '__main__':
    write('number_cases.tsv',
          HEADER % ('number_model.py', '7, 1000 texts') +
          '# KIND PATTERN INPUT EXPECTED: P parse, G general, F format of an 80-bit value (hex);\n'
          '# g general and f format of the text stored as double.\n',
          number_rows())
    write('sequence_cases.tsv',
          HEADER % ('sequence_model.py', '17, 2100 settled; 23, 1050 wild') +
          '# SET STORE STATUS OUTPUT ARGUMENTS...: the store file is empty when there is none.\n',
          sequence_rows())
    write('holdings_cases.tsv',
          HEADER % ('holdings_model.py', '31, 300 random after the chosen edges') +
          '# NAME GOLDPRICE ADDITION WOFMSQAL WEIGHTOFLIRA DOLARPRICE GRADE NISABGRAMS\n'
          '#   WORNJEWELLERY PRICES TOTAL OUTPUT ITEMS...: an empty NISABGRAMS or WORNJEWELLERY\n'
          '#   is not stored; PRICES are the fields of HoldingsPrices and TOTAL those of\n'
          '#   HoldingsTotal (or "error CLASS"), numbers as the shortest text of their double;\n'
          '#   an item is "WEIGHT UNIT GRADE worn|kept".\n',
          holdings_rows())
