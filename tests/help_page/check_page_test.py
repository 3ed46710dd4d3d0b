#!/usr/bin/env python3
"""check_page.py finds every kind of fault it looks for, and nothing where all is right.

    check_page_test.py CHROMIUM
"""

import os
import re
import sys
import unittest

import check_page

HERE = os.path.dirname(os.path.abspath(__file__))
CHROMIUM = None


class CheckPageTest(unittest.TestCase):
    def test_reports_each_fault_of_the_faulty_page_and_nothing_else(self):
        faults, inspection = check_page.check_page(CHROMIUM, os.path.join(HERE, "faulty", "index.html"))
        # A failed load as the name of the file that failed.
        found = sorted((kind, re.sub(r"^file://.*/([^/]+): .*$", r"\1", detail))
                       for kind, detail in faults)
        self.assertEqual(found, sorted([
            ("load", "absent.css"),
            ("load", "absente.png"),
            ("load", "fond_absent.png"),
            ("image", "absente.png"),
            ("image", "index.html"),
            ("link", "#nulle-part"),
            ("console", "erreur en console"),
            ("exception", "ReferenceError: fonctionInconnue is not defined"),
        ]))
        # Only the links inside the page are followed, and the good ones pass.
        self.assertEqual([link["href"] for link in inspection["links"]],
                         ["#par-id", "#par-nom", "#", "#nulle-part"])
        self.assertEqual(len(inspection["images"]), 3)

    def test_a_missing_page_cannot_be_checked(self):
        with self.assertRaises(check_page.CheckError):
            check_page.check_page(CHROMIUM, os.path.join(HERE, "faulty", "absente.html"))

    def test_a_browser_that_does_not_start_or_stops_at_once_is_reported(self):
        for browser in (os.path.join(HERE, "pas-de-navigateur"), "/bin/false"):
            with self.subTest(browser=browser), self.assertRaises(check_page.CheckError):
                check_page.check_page(browser, os.path.join(HERE, "faulty", "index.html"))


if __name__ == "__main__":
    CHROMIUM = sys.argv.pop(1)
    unittest.main()
